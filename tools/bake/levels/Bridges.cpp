#include "tools/bake/levels/Bridges.h"

#include <algorithm>

namespace bake {

std::vector<Crossing> crossingsOf(const Path& path) {
    // No loop is shorter than this, and a crossing that falls on a path point is met more than once.
    constexpr size_t kSamePlace = 4;

    std::vector<Crossing> crossings;
    for (size_t over = kSamePlace; over + 1 < path.size(); ++over) {
        for (size_t under = 0; under + kSamePlace < over; ++under) {
            // A far stretch cannot come near in fewer steps than its distance takes.
            if (const size_t apart = stepsIn(path[under].distance(path[over])); apart > kSamePlace) {
                under += apart - kSamePlace;
            } else if (segmentCrossing(path[under], path[under + 1], path[over], path[over + 1])) {
                crossings.push_back({under, over});
                over += kSamePlace;
                break;
            }
        }
    }
    return crossings;
}

Segment bridgeAt(const Path& path, Crossing crossing) {
    const size_t half = stepsIn(kBridgeLength / 2);
    return {path[crossing.over - std::min(half, crossing.over)],
            path[std::min(crossing.over + half, path.size() - 1)]};
}

}  // namespace bake
