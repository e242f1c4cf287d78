/*
 * Checks the AES-128-CBC encryption of reports by taking texts through encryptToBase64 and back
 * through AesCbcDecrypt, at lengths around the edges of a 16-byte block. For the refusals,
 * rawBlock encrypts with OpenSSL directly, so that a test can choose the last plain byte, where
 * the padding length stands.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "common/Base64.h"
#include "platform/hall/ReportCipher.h"

namespace {

constexpr char kKey[] = "0123456789abcdef";

/// Cipher text of one block of plain text, without padding.
std::string rawBlock(const std::string& plain) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    const auto* key = reinterpret_cast<const unsigned char*>(kKey);
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, key);
    // Without padding, 16 plain bytes give exactly one cipher block, which EVP_EncryptUpdate
    // already writes in full, so no final call is needed.
    EVP_CIPHER_CTX_set_padding(context, 0);
    std::string cipher(kAesBlockSize, '\0');
    int length = 0;
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(cipher.data()), &length,
                      reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
    EVP_CIPHER_CTX_free(context);
    return cipher;
}

std::string decrypted(const std::string& cipher, bool& succeeded) {
    std::string plain(cipher.size(), '\0');
    int length = 0;
    succeeded = AesCbcDecrypt(cipher.data(), static_cast<int>(cipher.size()), kKey, plain.data(), length);
    return plain.substr(0, succeeded ? length : 0);
}

}  // namespace

TEST(ReportCipher, PaddingAlwaysAddsUpToAWholeBlock) {
    // A text of 15 bytes is padded to 16, but one of 16 takes a whole further block, to 32. Base64
    // writes 4 characters for each 3 bytes begun, so 32 bytes make 11 groups, or 44 characters.
    for (const auto& [length, padded, base64] :
         {std::tuple{0, 16, 24}, {15, 16, 24}, {16, 32, 44}, {17, 32, 44}, {32, 48, 64}, {33, 48, 64}}) {
        const std::string text(length, 'r');
        int cipherLength = 0;
        const std::string encoded = encryptToBase64(text, kKey, cipherLength);
        EXPECT_EQ(GetAlignLen(length), padded) << length;
        EXPECT_EQ(cipherLength, padded) << length;
        EXPECT_EQ(static_cast<int>(encoded.size()), base64) << length;
        EXPECT_EQ(encryptToBase64(text, kKey, cipherLength), encoded) << "the key is also the vector";

        bool succeeded = false;
        EXPECT_EQ(decrypted(base64_decode(encoded), succeeded), text);
        EXPECT_TRUE(succeeded);
    }
}

TEST(ReportCipher, DecryptionRefusesBadPaddingAndBadLengths) {
    // A padding length runs from 1 to 16, so 0 and 17 are the nearest values outside it.
    for (const char last : {'\0', '\x11'}) {
        bool succeeded = true;
        decrypted(rawBlock(std::string(15, 'p') + last), succeeded);
        EXPECT_FALSE(succeeded) << int{last};
    }
    bool succeeded = true;
    decrypted(rawBlock(std::string(16, 'p')).substr(0, 15), succeeded);
    EXPECT_FALSE(succeeded);
    decrypted("", succeeded);
    EXPECT_FALSE(succeeded);
}
