#pragma once

#include <cstddef>
#include <span>

/// Uniform from 0 up to, but without, a positive bound.
int randomBelow(std::size_t bound);

/// The sum of the weights; a negative one counts as 0.
long totalWeight(std::span<const int> weights);

/// Draws a position, counted from 1, by its weight; 0 if none has any.
int drawByWeight(std::span<const int> weights);
