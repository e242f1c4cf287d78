/*
 * Computes MD5 digests, either in one call or piece by piece through a context. Updates collect
 * bytes into blocks of 64 and transform each block as it fills; finishing pads the message,
 * appends its length and writes out the state.
 */
#include "common/MD5.h"

#include <bit>
#include <cmath>
#include <span>

#include "common/CommonHelper.h"

namespace Common {
namespace {

// A row serves 16 steps and its four shifts repeat: step 18 uses row 1, column 2, which is 14.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The standard defines each step's constant by the sine of its number.
std::array<std::uint32_t, 64> sineTable() {
    std::array<std::uint32_t, 64> table;
    // Steps count from 0 here but from 1 in the standard, in radians: step 0 gives the sine of 1,
    // about 0.84147, and so 0xD76AA478.
    for (int step = 0; step < 64; ++step)
        table[step] = static_cast<std::uint32_t>(std::abs(std::sin(step + 1.0)) * 0x1p32);
    return table;
}

/// A step's function of three state words, plus the word of the block that it takes.
std::uint32_t mix(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d, const std::uint32_t* block) {
    // Each round visits all 16 words in its own order: step 16 takes word 81 % 16 = 1, step 17
    // word 6, step 32 word 5 and step 49 word 7.
    if (step < 16) return ((b & c) | (~b & d)) + block[step];
    if (step < 32) return ((b & d) | (c & ~d)) + block[(5 * step + 1) % 16];
    if (step < 48) return (b ^ c ^ d) + block[(3 * step + 5) % 16];
    return (c ^ (b | ~d)) + block[7 * step % 16];
}

}  // namespace

std::string MD5::md5(const std::string& text) {
    std::string digest(kDigestSize, '\0');
    md5(text.data(), static_cast<int>(text.size()), digest.data());
    return CommonHelper::String2Hex(digest);
}

int MD5::md5(const char* data, int length, char* digest) {
    _tag_ctx_md5 context;
    md5_update(&context, reinterpret_cast<const unsigned char*>(data), length);
    md5_finish(&context, reinterpret_cast<unsigned char*>(digest));
    return 0;
}

void MD5::md5_update(_tag_ctx_md5* context, const unsigned char* data, unsigned int length) {
    auto& block = context->block;
    for (const unsigned char byte : std::span(data, length)) {
        // The length so far also gives the place in the block, so input may be split between calls
        // at any byte.
        block[context->length++ % block.size()] = byte;
        if (context->length % block.size() == 0) md5_handle(context->state.data(), block.data());
    }
}

void MD5::md5_finish(_tag_ctx_md5* context, unsigned char* digest) {
    constexpr unsigned char kPadding[64] = {0x80};
    // Taken before the padding, which also goes through md5_update and raises the length. The byte
    // count times 8 is split into a low and a high word.
    const std::uint32_t bits[] = {static_cast<std::uint32_t>(context->length << 3),
                                  static_cast<std::uint32_t>(context->length >> 29)};
    unsigned char bitLength[sizeof bits];
    md5_encode(bitLength, bits, sizeof bits);

    // Leaves exactly 8 bytes for the length. After 3 bytes it adds 53, after 55 just the 0x80, and
    // after 56 a full 64, which spills into another block.
    md5_update(context, kPadding, sizeof kPadding - (context->length + sizeof bits) % sizeof kPadding);
    md5_update(context, bitLength, sizeof bitLength);
    md5_encode(digest, context->state.data(), kDigestSize);
    md5_initialize(context);
}

void MD5::md5_handle(unsigned int* state, const unsigned char* block) {
    static const auto kSines = sineTable();
    std::uint32_t input[16];
    md5_decode(input, block, sizeof input);

    std::array words{state[0], state[1], state[2], state[3]};
    for (int step = 0; step < 64; ++step) {
        const auto [a, b, c, d] = words;
        // The words change places on each step: d becomes a, b becomes c, c becomes d, and the new
        // value becomes b. Sums wrap at 32 bits, as the algorithm requires.
        words = {d, b + std::rotl(a + mix(step, b, c, d, input) + kSines[step], kShifts[step / 16][step % 4]),
                 b, c};
    }
    for (std::size_t word = 0; word < words.size(); ++word) state[word] += words[word];
}

void MD5::md5_encode(unsigned char* out, const unsigned int* in, unsigned int length) {
    // The lowest byte goes first: 0x67452301 is written as 01 23 45 67.
    for (unsigned int byte = 0; byte < length; ++byte) out[byte] = in[byte / 4] >> (byte % 4 * 8);
}

void MD5::md5_decode(unsigned int* out, const unsigned char* in, unsigned int length) {
    for (unsigned int word = 0; word < length / 4; ++word, in += 4) {
        // The top byte is made unsigned before the shift, since a value of 128 or more would reach
        // the sign bit of an int.
        out[word] = in[0] | in[1] << 8 | in[2] << 16 | static_cast<unsigned int>(in[3]) << 24;
    }
}

}  // namespace Common
