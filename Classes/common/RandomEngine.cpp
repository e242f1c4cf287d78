/*
 * Draws random numbers from two sources. The static functions and Rand01 use the engine's entropy
 * directly; the list and single-value getters use the object's own generator through draw, which
 * picks the distribution.
 */
#include "common/RandomEngine.h"

#include <algorithm>

#include "common/CSafeType.h"

using namespace vorla;

namespace Common {

int drawMaskingKey() {
    // Gives 99 to 998, as the upper bound is excluded.
    return RandomEngine::RandSmallInt(99, 999, entropy::Stream::Masking);
}

int RandomEngine::RandSmallInt(int a, int b, Stream stream) {
    // Also keeps the remainder below from dividing by zero.
    if (b <= a) return a;
    // The span is taken in 64 bits, since b - a can overflow an int.
    return static_cast<int>(a + entropy::next(stream) % (std::int64_t{b} - a));
}

float RandomEngine::RandSmallFloat(float a, float b, Stream stream) {
    constexpr float kStepsPerUnit = 10000;
    // From 0 to 0.5 there are 5000 steps, numbered 0 to 4999, so the largest result is 0.4999.
    return a + RandSmallInt(0, static_cast<int>((b - a) * kStepsPerUnit), stream) / kStepsPerUnit;
}

void RandomEngine::ResetGenerator() {
    m_Generator.seed(entropy::next());
}

float RandomEngine::Rand01() {
    return entropy::fraction();
}

template <class T, class Uniform>
std::list<T> RandomEngine::draw(int a, int b, int count) {
    std::list<T> values;
    // A count of zero or less leaves the list empty.
    const auto fill = [&](auto distribution) {
        while (std::ssize(values) < count) values.push_back(static_cast<T>(distribution(m_Generator)));
    };
    if (a >= b) return values;
    switch (m_distributionType) {
        case DistributionType::Uniform: fill(Uniform(a, b)); break;
        case DistributionType::Normal:
            // A standard deviation must be positive, so other values of b yield an empty list.
            if (b > 0) fill(std::normal_distribution<double>(a, b));
            break;
        case DistributionType::Binomial:
            // Clamped to what the distribution accepts: no negative trials, and a probability from
            // 0 to 1.
            fill(std::binomial_distribution<int>(std::max(a, 0), std::clamp(b, 0, 1)));
            break;
    }
    return values;
}

std::list<float> RandomEngine::GetRandFloatList(int a, int b, int count) {
    return draw<float, std::uniform_real_distribution<double>>(a, b, count);
}

std::list<int> RandomEngine::GetRandIntList(int a, int b, int count) {
    return draw<int, std::uniform_int_distribution<int>>(a, b, count);
}

float RandomEngine::GetIndependentRandFloat(int a, int b) {
    const std::list<float> values = GetRandFloatList(a, b, 1);
    return values.empty() ? 0 : values.front();
}

int RandomEngine::GetIndependentRandInt(int a, int b) {
    const std::list<int> values = GetRandIntList(a, b, 1);
    return values.empty() ? 0 : values.front();
}

}  // namespace Common
