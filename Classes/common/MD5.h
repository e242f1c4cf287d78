#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Common {

/// A digest in the making.
struct _tag_ctx_md5 {
    std::array<std::uint32_t, 4> state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::uint64_t length = 0;  ///< In bytes.
    std::array<unsigned char, 64> block{};
};

/// The MD5 digest (RFC 1321). All state is in the context.
class MD5 {
public:
    static constexpr std::size_t kDigestSize = 16;

    /// 32 upper-case hexadecimal digits.
    static std::string md5(const std::string& text);
    /// Writes the raw digest and gives 0.
    static int md5(const char* data, int length, char* digest);

    static void md5_initialize(_tag_ctx_md5* context) { *context = {}; }
    static void md5_update(_tag_ctx_md5* context, const unsigned char* data, unsigned int length);
    /// Leaves the context ready for another message.
    static void md5_finish(_tag_ctx_md5* context, unsigned char* digest);

    /// Transforms one block of 64 bytes.
    static void md5_handle(unsigned int* state, const unsigned char* block);
    /// Between words and little-endian bytes; the length counts bytes.
    static void md5_encode(unsigned char* out, const unsigned int* in, unsigned int length);
    static void md5_decode(unsigned int* out, const unsigned char* in, unsigned int length);
};

}  // namespace Common
