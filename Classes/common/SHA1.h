#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The SHA-1 digest (FIPS 180-1) of the bytes added. An object gives one digest.
class SHA1 {
public:
    static constexpr std::size_t kDigestSize = 20;

    ~SHA1();

    void addBytes(const char* data, std::size_t count);
    /// The raw bytes.
    std::string getDigest();

    static void hexPrinter(const unsigned char* bytes, int count);

private:
    void process();
    static std::uint32_t lrot(std::uint32_t value, int bits);
    static void storeBigEndianUint32(char* out, std::uint32_t value);

    std::array<std::uint32_t, 5> m_State{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::array<unsigned char, 64> m_Block{};
    std::uint64_t m_Total = 0;
};
