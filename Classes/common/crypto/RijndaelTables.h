#pragma once

#include <array>
#include <bit>
#include <cstdint>

/// The arithmetic of GF(2^8) and the tables that follow from it, all worked out by the compiler.
namespace Common::rijndael {

using ByteTable = std::array<std::uint8_t, 256>;
using WordTable = std::array<std::uint32_t, 256>;

/// The first column of a mixing matrix; each further column is the one before it, rotated down.
using Mix = std::array<std::uint8_t, 4>;
inline constexpr Mix kMix{2, 1, 1, 3};
inline constexpr Mix kInverseMix{14, 9, 13, 11};

/// The product modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t multiply(std::uint8_t value, std::uint8_t factor) {
    std::uint8_t product = 0;
    for (; factor != 0; factor >>= 1) {
        if (factor & 1) product ^= value;
        value = (value << 1) ^ (value & 0x80 ? 0x1B : 0);
    }
    return product;
}

template <std::size_t Count>
constexpr std::array<std::uint8_t, Count> powersOf(std::uint8_t base) {
    std::array<std::uint8_t, Count> powers{1};
    for (std::size_t i = 1; i < Count; ++i) powers[i] = multiply(powers[i - 1], base);
    return powers;
}

/// Where a value occurs twice, its first place counts.
constexpr ByteTable inverseOf(const ByteTable& table) {
    ByteTable inverse{};
    for (int i = 255; i >= 0; --i) inverse[table[i]] = i;
    return inverse;
}

/// Powers and logarithms to the base 3, which generates the field.
inline constexpr ByteTable sm_alog = powersOf<256>(3);
inline constexpr ByteTable sm_log = inverseOf(sm_alog);

/// The round constants of the key schedule.
inline constexpr auto sm_rcon = powersOf<30>(2);

/// The S-box and its inverse: each byte's reciprocal, passed through the affine map of FIPS-197.
inline constexpr ByteTable sm_S = [] {
    ByteTable box{};
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t reciprocal = i == 0 ? 0 : sm_alog[255 - sm_log[i]];
        box[i] = 0x63;
        for (int turn = 0; turn < 5; ++turn) box[i] ^= std::rotl(reciprocal, turn);
    }
    return box;
}();
inline constexpr ByteTable sm_Si = inverseOf(sm_S);

/// What a byte in `row` adds to its mixed column.
constexpr WordTable mixTable(const Mix& mix, int row) {
    WordTable table{};
    for (int i = 0; i < 256; ++i) {
        for (const std::uint8_t factor : mix) table[i] = table[i] << 8 | multiply(i, factor);
        table[i] = std::rotr(table[i], 8 * row);
    }
    return table;
}

/// The same for a byte that first passes through `box`.
constexpr WordTable roundTable(const ByteTable& box, const Mix& mix, int row) {
    const WordTable mixed = mixTable(mix, row);
    WordTable table{};
    for (int i = 0; i < 256; ++i) table[i] = mixed[box[i]];
    return table;
}

/// Keys and blocks come in the same three sizes, in bytes.
constexpr bool isValidSize(long size) {
    return size == 16 || size == 24 || size == 32;
}

}  // namespace Common::rijndael
