/*
 * Enciphers 8-byte blocks with DES, and computes a chained check value over several. `CDesEnter`
 * treats each block by itself, `CDesMac` feeds each result into the next, and both end in
 * `runRounds`. That gets sixteen round keys from `GenSubKey`, anew for each block, and applies
 * them forwards to encrypt or backwards to decrypt. The tables pick single bits, so `permute`
 * unpacks the bytes with `ASCII2Bin` and packs them again with `Bin2ASCII`.
 */
#include "common/crypto/InnerDES.h"

#include <algorithm>
#include <array>
#include <span>

namespace Common {
namespace {

// The permutations list, for each output bit, the input bit it takes, counted from 1.
// clang-format off
constexpr unsigned char kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

// Turns 32 bits into eight groups of six, each four bits with the neighbour on either side, going
// round at the ends: the first group is 32, 1, 2, 3, 4, 5.
constexpr unsigned char kExpansion[48] = {
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,
     8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25,
    24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};

constexpr unsigned char kRoundPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};

// Drops every eighth bit of the key, so keys that differ only in those give the same result. The
// first 28 entries make one half, the rest the other.
constexpr unsigned char kKeyChoice1[56] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};

constexpr unsigned char kKeyChoice2[48] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10,
    23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The shifts add up to 28, so the halves end where they began.
constexpr int kKeyShifts[InnerDES::kRounds] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr unsigned char kSBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr auto kFinalPermutation = [] {
    std::array<unsigned char, 64> inverse{};
    // The first entry is 58, so output bit 58 must take input bit 1: `inverse[57]` is 1.
    for (int i = 0; i < 64; ++i) inverse[kInitialPermutation[i] - 1] = i + 1;
    return inverse;
}();

/// From 8 bytes to 8 bytes, which may be the same. Bits beyond the table's length become 0.
void permute(const unsigned char* in, std::span<const unsigned char> table, unsigned char* out) {
    unsigned char bits[64];
    unsigned char chosen[64]{};
    InnerDES::ASCII2Bin(in, bits);
    for (std::size_t i = 0; i < table.size(); ++i) chosen[i] = bits[table[i] - 1];
    InnerDES::Bin2ASCII(chosen, out);
}

void runRounds(const unsigned char* in, const unsigned char* key, unsigned char* out, bool decrypt) {
    unsigned char roundKeys[InnerDES::kRounds][8];
    InnerDES::GenSubKey(key, roundKeys);

    // Each round moves the right half to the left, and masks the other with what it makes of it.
    unsigned char block[8];
    permute(in, kInitialPermutation, block);
    for (int round = 0; round < InnerDES::kRounds; ++round) {
        // After the swap the old right half lies in bytes 0 to 3, the 32 bits that `kExpansion`
        // reads, and the old left half in bytes 4 to 7, where the mask goes.
        std::swap_ranges(block, block + 4, block + 4);
        unsigned char mask[8];
        permute(block, kExpansion, mask);
        // The same rounds with the keys in reverse order undo the encryption, so decryption needs
        // no code of its own: its round 0 uses key 15.
        InnerDES::XOR(mask, roundKeys[decrypt ? InnerDES::kRounds - 1 - round : round], mask);
        InnerDES::SReplace(mask);
        for (int i = 0; i < 4; ++i) block[4 + i] ^= mask[i];
    }
    // Without this last swap, a pass with the reversed keys would not start from the halves it has
    // to undo.
    std::swap_ranges(block, block + 4, block + 4);
    permute(block, kFinalPermutation, out);
}

}  // namespace

bool InnerDES::CDesEnter(const unsigned char* in, unsigned char* out, int count, const unsigned char* key,
                         bool decrypt) {
    if (!in || !out || !key || count <= 0) return false;
    if (decrypt && count % kBlockSize != 0) return false;

    for (long offset = 0; offset < count; offset += kBlockSize) {
        // A short last block is filled with zeros, so `out` needs room for whole blocks: 13 bytes
        // give 16. Only encryption gets here with one.
        unsigned char block[kBlockSize]{};
        std::copy_n(in + offset, std::min<long>(kBlockSize, count - offset), block);
        runRounds(block, key, out + offset, decrypt);
    }
    return true;
}

bool InnerDES::CDesMac(const unsigned char* in, unsigned char* mac, int count, const unsigned char* key) {
    if (!in || !mac || !key || count < 2 * kBlockSize || count % kBlockSize != 0) return false;

    // The first block has nothing to be mixed with, so it is enciphered as it is, and each later
    // one is XORed into the result so far. Only the last result is left in `mac`.
    endes(in, key, mac);
    for (int offset = kBlockSize; offset < count; offset += kBlockSize) {
        XOR(mac, in + offset, mac);
        endes(mac, key, mac);
    }
    return true;
}

void InnerDES::endes(const unsigned char* in, const unsigned char* key, unsigned char* out) {
    runRounds(in, key, out, false);
}

void InnerDES::undes(const unsigned char* in, const unsigned char* key, unsigned char* out) {
    runRounds(in, key, out, true);
}

void InnerDES::GenSubKey(const unsigned char* key, unsigned char roundKeys[kRounds][8]) {
    constexpr int kHalfBits = 28;
    unsigned char halves[8];
    unsigned char bits[64];
    permute(key, kKeyChoice1, halves);
    ASCII2Bin(halves, bits);
    for (int round = 0; round < kRounds; ++round) {
        // The halves stay rotated from round to round, so the shifts add up: 1, 2, 4, 6 and so on.
        for (unsigned char* half : {bits, bits + kHalfBits}) {
            std::rotate(half, half + kKeyShifts[round], half + kHalfBits);
        }
        Bin2ASCII(bits, halves);
        permute(halves, kKeyChoice2, roundKeys[round]);
    }
}

void InnerDES::SReplace(unsigned char data[8]) {
    unsigned char bits[64];
    ASCII2Bin(data, bits);
    unsigned char replaced[8]{};
    for (int box = 0; box < 8; ++box) {
        const unsigned char* six = bits + 6 * box;
        // The outer two bits choose the row, the inner four the column: 011011 gives row 1 and
        // column 13, which is 5 in the first box.
        const int row = six[0] << 1 | six[5];
        const int column = six[1] << 3 | six[2] << 2 | six[3] << 1 | six[4];
        // Two results share a byte, the even box in its high half.
        replaced[box / 2] = replaced[box / 2] << 4 | kSBoxes[box][row][column];
    }
    permute(replaced, kRoundPermutation, data);
}

void InnerDES::XOR(const unsigned char* first, const unsigned char* second, unsigned char* out) {
    for (int i = 0; i < kBlockSize; ++i) out[i] = first[i] ^ second[i];
}

void InnerDES::ASCII2Bin(const unsigned char bytes[8], unsigned char bits[64]) {
    // The highest bit comes first, as the tables count: 0x80 in the first byte sets `bits[0]`.
    for (int i = 0; i < 64; ++i) bits[i] = bytes[i / 8] >> (7 - i % 8) & 1;
}

void InnerDES::Bin2ASCII(const unsigned char bits[64], unsigned char bytes[8]) {
    std::fill_n(bytes, 8, 0);
    // Each entry must be 0 or 1; anything else would spill into other bits.
    for (int i = 0; i < 64; ++i) bytes[i / 8] |= bits[i] << (7 - i % 8);
}

}  // namespace Common
