#pragma once

#include <type_traits>

namespace Common {

/// From 99 to 998. Drawing one never disturbs the random numbers that decide the game.
int drawMaskingKey();

/// An integer kept as a random key and the sum of key and value, so that searching the process's
/// memory for the plain value does not find it. Every value of T is held exactly.
template <class T>
class CSafeType {
public:
    CSafeType(T value = 0) { SetValue(value); }
    CSafeType(const CSafeType&) = default;
    virtual ~CSafeType() = default;

    /// The target keeps its own key.
    CSafeType& operator=(const CSafeType& other) {
        SetValue(other.GetValue());
        return *this;
    }

    T GetValue() const { return static_cast<T>(m_masked - m_key); }
    void SetValue(T value) { m_masked = static_cast<Bits>(value) + m_key; }

private:
    using Bits = std::make_unsigned_t<T>;  ///< Unsigned, so that the sum wraps.

    int m_key = drawMaskingKey();
    Bits m_masked = 0;
};

}  // namespace Common
