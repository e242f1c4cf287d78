/*
 * Draws random positions, evenly or by weight, from the engine's entropy.
 */
#include "game/Chance.h"

#include <algorithm>

#include "engine/core/Entropy.h"

int randomBelow(std::size_t bound) {
    return static_cast<int>(vorla::entropy::next() % bound);
}

long totalWeight(std::span<const int> weights) {
    long total = 0;
    for (const int weight : weights) total += std::max(weight, 0);
    return total;
}

int drawByWeight(std::span<const int> weights) {
    const long total = totalWeight(weights);
    if (total == 0) return 0;
    // Weights 2, 0 and 3 give a draw from 1 to 5: 1 and 2 end at position 1, the others at 3.
    long drawn = vorla::entropy::next() % total + 1;
    int position = 0;
    while (drawn > 0) drawn -= std::max(weights[position++], 0);
    return position;
}
