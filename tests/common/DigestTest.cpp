/*
 * Holds the digests and Base64 against known values and against OpenSSL, over lengths that reach
 * across several blocks.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>

#include "MD5ChecksumDefines/CMD5Checksum.h"
#include "common/Base64.h"
#include "common/CommonHelper.h"
#include "common/MD5.h"
#include "common/SHA1.h"

using namespace Common;

namespace {

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string reference(const EVP_MD* algorithm, const std::string& message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(message.data(), message.size(), digest, &size, algorithm, nullptr);
    // The digest is returned as raw bytes, which may include zeros, so its length comes from
    // `size`.
    return {digest, digest + size};
}

std::string sha1InTwoPieces(const std::string& message) {
    // Cutting at a third feeds the hash pieces of uneven length: 259 bytes split into 86 and 173,
    // and 86 ends inside a 64-byte block.
    const std::size_t cut = message.size() / 3;
    SHA1 sha1;
    sha1.addBytes(message.data(), cut);
    sha1.addBytes(message.data() + cut, message.size() - cut);
    return sha1.getDigest();
}

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(MD5::md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CMD5Checksum::GetMD5OfString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CommonHelper::String2Hex(sha1InTwoPieces("abc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(base64_encode(bytesOf("fooba"), 5), "Zm9vYmE=");
}

TEST(Digests, AgreeWithOpenSslAtEveryLengthOverSeveralBlocks) {
    // A fixed seed gives the same messages in each run.
    std::mt19937 random(1);
    for (std::string message; message.size() < 260; message += static_cast<char>(random())) {
        SCOPED_TRACE(message.size());
        EXPECT_EQ(MD5::md5(message), CommonHelper::String2Hex(reference(EVP_md5(), message)));
        EXPECT_EQ(sha1InTwoPieces(message), reference(EVP_sha1(), message));

        // The longest message, 259 bytes, encodes to 4 * 87 = 348 characters and a closing zero.
        unsigned char buffer[400];
        const std::string encoded(buffer, buffer + EVP_EncodeBlock(buffer, bytesOf(message), message.size()));
        EXPECT_EQ(base64_encode(bytesOf(message), message.size()), encoded);
        EXPECT_EQ(base64_decode(encoded), message);
    }
}

TEST(Base64, StopsAtTheFirstForeignCharacter) {
    // The space and the early "=" end the decoding after "foo". A lone "Y" carries only 6 bits,
    // too few for another byte.
    for (const char* text : {"Zm9v YmFy", "Zm9vY", "Zm9v=YmFy"}) EXPECT_EQ(base64_decode(text), "foo");
}

}  // namespace
