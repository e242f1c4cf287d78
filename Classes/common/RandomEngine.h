#pragma once

#include <list>
#include <random>

#include "engine/core/Entropy.h"

namespace Common {

/// Random numbers. The static functions draw from the engine's entropy, so one seed repeats a run.
/// An object is a generator of its own, seeded from that entropy, with a choice of distribution.
class RandomEngine {
public:
    enum class DistributionType {
        Uniform = 0,   ///< From a to b.
        Normal = 1,    ///< Mean a, standard deviation b.
        Binomial = 2,  ///< a trials with success probability b.
    };
    using Stream = vorla::entropy::Stream;

    /// From a to b - 1; a when that range is empty.
    static int RandSmallInt(int a, int b, Stream stream = Stream::Rules);
    /// a plus a multiple of 0.0001, below b.
    static float RandSmallFloat(float a, float b, Stream stream = Stream::Rules);

    RandomEngine() { ResetGenerator(); }

    void ResetGenerator();
    void SetDistributionType(DistributionType type) { m_distributionType = type; }
    /// From 0 to 1, without using this object's generator.
    float Rand01();

    /// Empty, or 0, unless a is less than b. Uniform integers include b; uniform floats do not.
    std::list<float> GetRandFloatList(int a, int b, int count);
    std::list<int> GetRandIntList(int a, int b, int count);
    float GetIndependentRandFloat(int a, int b);
    int GetIndependentRandInt(int a, int b);

private:
    template <class T, class Uniform>
    std::list<T> draw(int a, int b, int count);

    std::mt19937 m_Generator;
    DistributionType m_distributionType = DistributionType::Uniform;
};

}  // namespace Common
