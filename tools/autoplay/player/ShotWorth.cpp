/*
 * Turns the place where a shot would land into one number, so that shots can be compared. The ball
 * is imagined in its gap, and the run of its colour is counted outwards both ways; a longer run
 * and a place nearer the path's end are worth more. For a planning player the same two indices
 * then carry on outwards through the combo.
 */
#include "player/ShotWorth.h"

namespace {

constexpr float kWorthOfBoss = 200;
constexpr float kWorthOfMatch = 40;
constexpr float kWorthOfPair = 10;
constexpr float kWorthOfItem = 30;
constexpr float kWorthOfBall = 5;
/// Added in full for a useful shot at the very end of a path.
constexpr float kWorthOfUrgency = 25;

// Any index beyond the chain gives kNoColor, which ends a spread at either end without a bounds
// check.
int colorAt(const BallList& chain, int index) {
    return index >= 0 && index < std::ssize(chain) ? chain[index]->getIndexColor() : kNoColor;
}

/// Moves two indices apart over the balls of a colour, and counts those.
int spread(const BallList& chain, int color, int& ahead, int& behind) {
    int count = 0;
    for (; colorAt(chain, ahead) == color; --ahead) ++count;
    for (; colorAt(chain, behind) == color; ++behind) ++count;
    return count;
}

/// Of what follows when the balls between two indices go.
float worthOfSequel(const BallList& chain, int ahead, int behind) {
    float worth = 0;
    // Each round needs the same colour on both sides of the gap. Two balls ahead and two behind
    // add 5 * 4 = 20, and 40 more if four make a match; otherwise the combo ends there.
    while (colorAt(chain, ahead) > kThrusterColor && colorAt(chain, ahead) == colorAt(chain, behind)) {
        const int count = spread(chain, colorAt(chain, ahead), ahead, behind);
        worth += kWorthOfBall * static_cast<float>(count);
        if (count < kSmallestMatch) break;
        worth += kWorthOfMatch;
    }
    for (int index = ahead + 1; index < behind; ++index) {
        if (chain[index]->m_ItemType != BallItemType::None) worth += kWorthOfItem;
    }
    return worth;
}

}  // namespace

float worthOf(const GameScene& scene, const std::optional<Board::Hit>& hit, int color, bool plans) {
    if (!hit) return kWorthOfMiss;
    const bool special = scene.getFireType() != PaotaiFireType::Normal;
    if (!hit->ball) return special ? kWorthOfMiss : kWorthOfBoss;

    const BallSprite& ball = *hit->ball;
    const float urgency = kWorthOfUrgency * static_cast<float>(ball.m_PointIndex) /
                          static_cast<float>(scene.m_LinePoints[ball.m_Line].size());
    if (special) return kWorthOfMatch + urgency;

    const BallList& chain = scene.m_LineBalls[ball.m_Line];
    // The gap lies between `ahead` and `behind`. A hit in front of ball 4 gives 3 and 4, a hit at
    // its back 4 and 5.
    int behind = ball.getIndexPosInLine() + (hit->inFront ? 0 : 1);
    int ahead = behind - 1;
    const int count = 1 + spread(chain, color, ahead, behind);
    if (count == 1) return 0;
    if (count < kSmallestMatch) return kWorthOfPair + urgency;
    return kWorthOfMatch + kWorthOfBall * static_cast<float>(count) + urgency +
           (plans ? worthOfSequel(chain, ahead, behind) : 0);
}
