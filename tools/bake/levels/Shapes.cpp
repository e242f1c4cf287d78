/*
 * Turns a line of text that describes a belt, a curve or a coil into a road's centre line. Each
 * tracer first gives an outline; `addRunIn` then lengthens it backwards until it starts out of
 * sight, and `evenlySpaced` walks along it to place the final points. This order matters, since
 * the run-in is one long piece that still has to be divided. A twin skips these steps and reflects
 * a finished path.
 */
#include "tools/bake/levels/Shapes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

using vorla::kPi;
using vorla::toRadians;

/// Points along a shape, at any spacing.
using Outline = std::vector<Vec2>;

constexpr float kLargestNumber = 10000;
constexpr float kAngleStep = toRadians(0.5f);
// Each cut turns n points into 2n - 2, so 3 points become 66 after six cuts, while 2 points stay a
// straight line.
constexpr int kCornerCuts = 6;

/// A path starts this far beyond the edge, so that its first ball is out of sight wherever the level sits.
constexpr float kStartMargin = 50;

/// Twins are mirrored about the middle of the room that roads have below the HUD.
constexpr Vec2 kTwinCentre{kFieldWidth / 2, 429};

/// A circle that a belt runs round: clockwise when its radius is positive. A plain point has radius 0.
struct Wheel {
    Vec2 centre;
    // The sign decides on which side the belt passes. As y grows downwards, a belt heading right
    // touches a wheel of radius 40 at its top and one of radius -40 at its bottom.
    float radius = 0;

    /// Where the belt touches the wheel while it runs in the direction `heading`.
    Vec2 rimAt(float heading) const { return centre + Vec2::fromAngle(heading - kPi / 2) * radius; }
};

Wheel wheelOf(const SourceLine& line, size_t index) {
    const std::vector<float> numbers = numbersOf(line, index, 2, 3);
    return {{numbers[0], numbers[1]}, numbers.size() == 3 ? numbers[2] : 0};
}

/// The direction of the straight from the wheel at word `index` to the next one.
float headingAfter(const SourceLine& belt, size_t index) {
    const Wheel from = wheelOf(belt, index);
    const Wheel to = wheelOf(belt, index + 1);
    const Vec2 span = to.centre - from.centre;
    // Wheels this close together have no such common tangent. The test also keeps the division and
    // the arcsine below in range, even when both centres are the same.
    if (span.length() <= std::abs(to.radius - from.radius)) {
        belt.fail("no straight leads from " + belt.word(index) + " to " + belt.word(index + 1));
    }
    // The straight leans away from the line of centres by the difference in radii: from radius 0
    // to radius 50, with centres 100 apart, by 30 degrees.
    return span.angle() - std::asin((to.radius - from.radius) / span.length());
}

void wrap(Outline& outline, const Wheel& wheel, float arriving, float leaving) {
    const float sense = wheel.radius < 0 ? -1 : 1;
    // This lies between -180 and 180 degrees. A negative turn means going the long way round: -10
    // becomes 350. Down to half a degree below zero it counts as rounding and adds no turn;
    // otherwise a belt that runs straight on could make a whole loop.
    float sweep = std::remainder((leaving - arriving) * sense, 2 * kPi);
    if (sweep < -kAngleStep) sweep += 2 * kPi;
    for (float turned = 0; turned < sweep; turned += kAngleStep) {
        outline.push_back(wheel.rimAt(arriving + turned * sense));
    }
    outline.push_back(wheel.rimAt(leaving));
}

Outline traceBelt(const SourceLine& belt) {
    const size_t last = belt.words.size() - 1;
    float heading = headingAfter(belt, 1);
    Outline outline{wheelOf(belt, 1).rimAt(heading)};
    for (size_t index = 2; index < last; ++index) {
        const float leaving = headingAfter(belt, index);
        wrap(outline, wheelOf(belt, index), heading, leaving);
        heading = leaving;
    }
    outline.push_back(wheelOf(belt, last).rimAt(heading));
    return outline;
}

/// Cutting the corners of a polygon over and over leaves a smooth curve with the same ends.
Outline traceCurve(const SourceLine& curve) {
    Outline outline{pointOf(curve, 1), pointOf(curve, 2)};
    for (size_t index = 3; index < curve.words.size(); ++index) outline.push_back(pointOf(curve, index));
    for (int cut = 0; cut < kCornerCuts; ++cut) {
        Outline finer{outline.front()};
        for (size_t index = 1; index < outline.size(); ++index) {
            const Segment side{outline[index - 1], outline[index]};
            if (index > 1) finer.push_back(side.at(0.25f));
            if (index + 1 < outline.size()) finer.push_back(side.at(0.75f));
        }
        finer.push_back(outline.back());
        outline = std::move(finer);
    }
    return outline;
}

/// How a coil's turns differ from ellipses.
struct CoilProfile {
    float squareness = 2;
    float lobes = 0;
    float lobeDepth = 0;
    float lobeAngle = 0;

    Vec2 offsetAt(float angle, Vec2 radii) const {
        const Vec2 ray = Vec2::fromAngle(angle);
        // A squareness of 2 gives a reach of 1, a plain ellipse. At 4 the reach is still 1 along
        // the axes but 1.19 at 45 degrees, which fills out the corners.
        const float reach = std::pow(
            std::pow(std::abs(ray.x), squareness) + std::pow(std::abs(ray.y), squareness), -1 / squareness);
        const float swell = lobeDepth * std::cos(lobes * (angle - lobeAngle));
        return {ray.x * (radii.x * reach + swell), ray.y * (radii.y * reach + swell)};
    }
};

CoilProfile profileOf(const SourceLine& coil) {
    CoilProfile profile;
    for (size_t index = 4; index < coil.words.size(); index += 2) {
        if (coil.word(index) == "square") {
            profile.squareness = numbersOf(coil, index + 1, 1, 1)[0];
            if (profile.squareness < 2 || profile.squareness > 10) coil.fail("square runs from 2 to 10");
        } else if (coil.word(index) == "lobes") {
            const std::vector<float> lobes = numbersOf(coil, index + 1, 3, 3);
            profile.lobes = lobes[0];
            profile.lobeDepth = lobes[1];
            profile.lobeAngle = toRadians(lobes[2]);
        } else {
            coil.fail("a coil has no option '" + coil.word(index) + "'");
        }
    }
    return profile;
}

Outline traceCoil(const SourceLine& coil) {
    const std::vector<float> outer = numbersOf(coil, 1, 4, 4);
    const std::vector<float> inner = numbersOf(coil, 2, 4, 4);
    const std::vector<float> degrees = numbersOf(coil, 3, 2, 2);
    const Segment centre{{outer[0], outer[1]}, {inner[0], inner[1]}};
    const Segment radii{{outer[2], outer[3]}, {inner[2], inner[3]}};
    const CoilProfile profile = profileOf(coil);

    const float sweep = toRadians(degrees[1] - degrees[0]);
    // There is at least 1 step, so the division below never meets zero and a coil without sweep
    // still has two points. The angles are not reduced, so 0 to 1080 makes three turns.
    const int steps = 1 + static_cast<int>(std::abs(sweep) / kAngleStep);
    Outline outline;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float angle = toRadians(degrees[0]) + sweep * share;
        outline.push_back(centre.at(share) + profile.offsetAt(angle, radii.at(share)));
    }
    return outline;
}

bool isOutOfSight(Vec2 point) {
    return point.x <= -kStartMargin || point.x >= kFieldWidth + kStartMargin || point.y <= -kStartMargin ||
           point.y >= kFieldHeight + kStartMargin;
}

void addRunIn(const SourceLine& shape, Outline& outline) {
    const Vec2 backwards = (outline[0] - outline[1]).normalized();
    // Without a direction the loop below would never leave the field.
    if (backwards == Vec2{}) shape.fail("the path sets off in no direction");
    Vec2 start = outline[0];
    while (!isOutOfSight(start)) start += backwards * kPathStep;
    outline.insert(outline.begin(), start);
}

Path evenlySpaced(const Outline& outline) {
    Path path{outline.front()};
    float untilNext = kPathStep;
    for (size_t index = 1; index < outline.size(); ++index) {
        const Segment piece{outline[index - 1], outline[index]};
        const float length = piece.from.distance(piece.to);
        // What is left of a step carries over: a piece of 6 takes points at 2.5 and 5, and the
        // next point comes 1.5 into the following piece. As `untilNext` stays above zero, a piece
        // without length never gets to the division. A tail shorter than a step is dropped.
        for (; untilNext <= length; untilNext += kPathStep) path.push_back(piece.at(untilNext / length));
        untilNext -= length;
    }
    return path;
}

}  // namespace

std::vector<float> numbersOf(const SourceLine& line, size_t index, size_t least, size_t most) {
    const std::string& word = line.word(index);
    std::vector<float> numbers;
    // Going on while `start` equals the size makes an empty word or a trailing comma yield an
    // empty piece, which fails to parse.
    for (size_t start = 0; start <= word.size();) {
        const size_t end = std::min(word.find(',', start), word.size());
        float number = 0;
        const auto [stop, error] = std::from_chars(word.data() + start, word.data() + end, number);
        // The negated comparison also refuses a NaN, which `from_chars` accepts.
        if (error != std::errc{} || stop != word.data() + end || !(std::abs(number) <= kLargestNumber)) {
            line.fail("'" + word + "' is not a list of numbers such as 680,420");
        }
        numbers.push_back(number);
        start = end + 1;
    }
    if (numbers.size() < least) line.fail("'" + word + "' has too few numbers");
    if (numbers.size() > most) line.fail("'" + word + "' has too many numbers");
    return numbers;
}

Vec2 pointOf(const SourceLine& line, size_t index) {
    const std::vector<float> numbers = numbersOf(line, index, 2, 2);
    return {numbers[0], numbers[1]};
}

bool isShape(const SourceLine& line) {
    return line.keyword() == "belt" || line.keyword() == "curve" || line.keyword() == "coil";
}

Path tracePath(const SourceLine& shape) {
    // Any keyword but the first two is taken for a coil, so callers must ask `isShape` first.
    Outline outline = shape.keyword() == "belt"    ? traceBelt(shape)
                      : shape.keyword() == "curve" ? traceCurve(shape)
                                                   : traceCoil(shape);
    addRunIn(shape, outline);
    return evenlySpaced(outline);
}

Path traceTwin(const SourceLine& twin, Path path) {
    twin.expectValues(1);
    const std::string& kind = twin.word(1);
    if (kind != "mirror" && kind != "flip" && kind != "turn") twin.fail("a twin is a mirror, flip or turn");
    for (Vec2& point : path) {
        // A mirror maps x to 1365 - x, a flip maps y to 858 - y, and a turn does both: 100,200
        // becomes 1265,200 or 100,658 or 1265,658. The even spacing survives.
        if (kind != "flip") point.x = 2 * kTwinCentre.x - point.x;
        if (kind != "mirror") point.y = 2 * kTwinCentre.y - point.y;
    }
    return path;
}

}  // namespace bake
