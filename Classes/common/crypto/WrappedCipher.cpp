/*
 * Frames a block cipher's output so that the plain length survives the zero filling: `wrap` puts
 * it ahead of the cipher bytes, and `unwrap` reads it back, deciphers the whole blocks and cuts
 * the result to it.
 */
#include "common/crypto/WrappedCipher.h"

#include <cstdio>

#include "common/CommonHelper.h"

namespace Common::wrappedCipher {
namespace {

constexpr int kLengthFieldSize = 10;
constexpr char kTrailer = '\xFF';

}  // namespace

std::string wrap(const std::string& plain, const Transform& encipher) {
    std::string filled = plain;
    filled.resize(CommonHelper::GenBufferSize(plain.size(), kBlockSize));
    std::string cipher(filled.size(), '\0');
    if (!encipher(filled, cipher)) return "";

    cipher += kTrailer;
    std::printf("encode length = %zu\n", cipher.size());
    return CommonHelper::ClipIntString(CommonHelper::Long2String(std::ssize(plain)), kLengthFieldSize) +
           cipher;
}

std::string unwrap(const std::string& wrapped, const Transform& decipher) {
    std::string cipher = wrapped.substr(kLengthFieldSize);
    // Rounding down to whole blocks also takes off the trailer: 17 bytes become 16.
    cipher.resize(cipher.size() - cipher.size() % kBlockSize);
    // Ten digits can exceed an int.
    const long length = CommonHelper::String2Long(wrapped.substr(0, kLengthFieldSize));
    // A length beyond the blocks must stop here, or the later `resize` would append zero bytes as
    // if they were content.
    if (cipher.empty() || length < 0 || length > std::ssize(cipher)) return "";

    std::string plain(cipher.size(), '\0');
    if (!decipher(cipher, plain)) return "";

    plain.resize(length);
    std::printf("decode length = %ld\n", length);
    return plain;
}

}  // namespace Common::wrappedCipher
