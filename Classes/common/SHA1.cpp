#include "common/SHA1.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

/// A step's function of three state words, plus its round's constant.
std::uint32_t mix(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    if (step < 20) return ((b & c) | (~b & d)) + 0x5A827999;
    if (step < 40) return (b ^ c ^ d) + 0x6ED9EBA1;
    if (step < 60) return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    return (b ^ c ^ d) + 0xCA62C1D6;
}

}  // namespace

SHA1::~SHA1() {
    explicit_bzero(m_State.data(), sizeof m_State);
    explicit_bzero(m_Block.data(), sizeof m_Block);
}

void SHA1::addBytes(const char* data, std::size_t count) {
    for (const char byte : std::string_view(data, count)) {
        m_Block[m_Total++ % m_Block.size()] = byte;
        if (m_Total % m_Block.size() == 0) process();
    }
}

std::string SHA1::getDigest() {
    char bitLength[8];
    storeBigEndianUint32(bitLength, m_Total >> 29);
    storeBigEndianUint32(bitLength + 4, m_Total << 3);
    addBytes("\x80", 1);
    while ((m_Total + sizeof bitLength) % m_Block.size() != 0) addBytes("\0", 1);
    addBytes(bitLength, sizeof bitLength);

    std::string digest(kDigestSize, '\0');
    for (std::size_t word = 0; word < m_State.size(); ++word)
        storeBigEndianUint32(&digest[word * 4], m_State[word]);
    return digest;
}

void SHA1::process() {
    std::array<std::uint32_t, 80> w{};
    for (std::size_t i = 0; i < m_Block.size(); ++i) w[i / 4] = w[i / 4] << 8 | m_Block[i];
    for (int i = 16; i < 80; ++i) w[i] = lrot(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

    auto words = m_State;
    for (int step = 0; step < 80; ++step) {
        const auto [a, b, c, d, e] = words;
        words = {lrot(a, 5) + mix(step, b, c, d) + e + w[step], a, lrot(b, 30), c, d};
    }
    for (std::size_t word = 0; word < m_State.size(); ++word) m_State[word] += words[word];
}

std::uint32_t SHA1::lrot(std::uint32_t value, int bits) {
    return std::rotl(value, bits);
}

void SHA1::storeBigEndianUint32(char* out, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) out[byte] = static_cast<char>(value >> (24 - 8 * byte));
}

void SHA1::hexPrinter(const unsigned char* bytes, int count) {
    for (int index = 0; index < count; ++index) std::printf(" %02x", bytes[index]);
}
