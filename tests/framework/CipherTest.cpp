/*
 * Checks the ciphers against outside answers: published vectors, OpenSSL and libmcrypt. The tests
 * climb from the block functions of InnerDES, InnerAES and CRijndael to the string ciphers behind
 * EncrypHandler, which add a length field, zero filling and an end byte. Keys and texts come from
 * one generator with a fixed seed that the tests share, so their values depend on which tests ran
 * before. The handler keeps its algorithm and key between calls, so tests that use it set both,
 * the algorithm first.
 */
#include <gmock/gmock.h>
#include <mcrypt.h>
#include <openssl/evp.h>

#include <random>
#include <stdexcept>

#include "common/crypto/AES.h"
#include "common/crypto/Bytes.h"
#include "common/crypto/CRijndael.h"
#include "common/crypto/DES.h"
#include "common/crypto/EncrypHandler.h"
#include "common/crypto/InnerAES.h"
#include "common/crypto/InnerDES.h"
#include "engine/core/CHandle.h"
#include "engine/core/Hex.h"

using namespace Common;

namespace {

std::string fromHex(std::string_view hex) {
    return vorla::hex::decode(hex).value();
}

std::string randomBytes(std::size_t count) {
    // Static, so that each call goes on where the last one stopped and keys differ from texts.
    static std::mt19937 generator(1);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator());
    return bytes;
}

std::string zeroFilled(std::string text, std::size_t block) {
    // Rounds up to whole blocks, but to one block at least: with blocks of 8, 9 bytes become (9 +
    // 7) / 8 * 8 = 16, while an empty text becomes 8.
    text.resize(std::max(block, (text.size() + block - 1) / block * block));
    return text;
}

/// A chained mode starts from zeros.
std::string openssl(const EVP_CIPHER* cipher, const std::string& key, const std::string& plain,
                    bool pad = false) {
    const vorla::CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    const unsigned char chain[EVP_MAX_IV_LENGTH]{};
    // One block more than the text, since padding can add up to a whole block.
    std::string out(plain.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // Without padding the text must be a whole number of blocks, or EVP_EncryptFinal fails. It
    // writes behind the bytes already given out, so body must be known first.
    EXPECT_TRUE(EVP_EncryptInit(context.get(), cipher, bytesOf(key), chain) &&
                EVP_CIPHER_CTX_set_padding(context.get(), pad) &&
                EVP_EncryptUpdate(context.get(), bytesOf(out), &body, bytesOf(plain), plain.size()) &&
                EVP_EncryptFinal(context.get(), bytesOf(out) + body, &tail));
    return out.substr(0, body + tail);
}

/// OpenSSL keeps single DES in an optional module, but triple DES under one key is the same cipher.
std::string tripled(const std::string& key) {
    return key + key + key;
}

// The parameters are copies because libmcrypt takes writable pointers and encrypts the text in
// place.
std::string mcrypt(std::string mode, std::string key, std::string chain, std::string text) {
    // The block size follows from the chain: 16 bytes select rijndael-128, 32 bytes rijndael-256.
    // The key length is passed separately.
    std::string algorithm = "rijndael-" + std::to_string(8 * chain.size());
    const vorla::CHandle<CRYPT_STREAM, mcrypt_module_close> cipher(
        mcrypt_module_open(algorithm.data(), nullptr, mode.data(), nullptr));
    if (!cipher || mcrypt_generic_init(cipher.get(), key.data(), key.size(), chain.data()) < 0) {
        // Throws so that an algorithm missing from the library is not mistaken for a wrong answer.
        throw std::runtime_error("libmcrypt lacks " + algorithm + " in " + mode);
    }
    mcrypt_generic(cipher.get(), text.data(), text.size());
    mcrypt_generic_deinit(cipher.get());
    return text;
}

auto throwsText(const char* text) {
    // The whole message must match, not just a part of it.
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(text));
}

TEST(InnerDES, GivesThePublishedAnswers) {
    constexpr const char* kVectors[][3] = {
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},  // NIST SP 800-17
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},  // FIPS 81
    };
    for (const auto& [key, plain, cipher] : kVectors) {
        std::string block = fromHex(plain);
        // Input and output are the same buffer, so the block functions must work in place. The
        // decoded key is a temporary, but it lives until the call has returned.
        InnerDES::endes(bytesOf(block), bytesOf(fromHex(key)), bytesOf(block));
        EXPECT_EQ(block, fromHex(cipher));
        InnerDES::undes(bytesOf(block), bytesOf(fromHex(key)), bytesOf(block));
        EXPECT_EQ(block, fromHex(plain));
    }
}

TEST(InnerDES, AgreesWithOpenSslOnBuffersAndMacs) {
    // Starts at 9 so that the filled text has at least 16 bytes, since CDesMac refuses a single
    // block. The range covers whole blocks as well as every remainder.
    for (int size = 9; size < 100; ++size) {
        const std::string key = randomBytes(8);
        const std::string plain = randomBytes(size);
        const std::string filled = zeroFilled(plain, 8);
        std::string text(filled.size(), '?');
        // Passes the unfilled size, so the function must do the zero filling itself, while the
        // output needs room for the filled length.
        ASSERT_TRUE(InnerDES::CDesEnter(bytesOf(plain), bytesOf(text), size, bytesOf(key), false));
        ASSERT_EQ(text, openssl(EVP_des_ede3_ecb(), tripled(key), filled));
        // Decrypts in place and returns the zeros too: the cipher text does not say how long the
        // plain text was.
        ASSERT_TRUE(InnerDES::CDesEnter(bytesOf(text), bytesOf(text), text.size(), bytesOf(key), true));
        ASSERT_EQ(text, filled);

        std::string mac(8, '?');
        ASSERT_TRUE(InnerDES::CDesMac(bytesOf(filled), bytesOf(mac), filled.size(), bytesOf(key)));
        // The MAC is the last block of a chained encryption that starts from zeros.
        ASSERT_EQ(mac, openssl(EVP_des_ede3_cbc(), tripled(key), filled).substr(filled.size() - 8));
    }
}

TEST(InnerDES, RefusesBadArgumentsWithoutWriting) {
    const unsigned char in[24]{};
    unsigned char out[24]{};
    EXPECT_FALSE(InnerDES::CDesEnter(in, out, 0, in, false));
    // Encryption fills up an odd length, but decryption takes whole blocks only, so 12 is refused.
    EXPECT_FALSE(InnerDES::CDesEnter(in, out, 12, in, true));
    EXPECT_FALSE(InnerDES::CDesEnter(in, out, 8, nullptr, false));
    EXPECT_FALSE(InnerDES::CDesMac(in, out, 8, in));
    EXPECT_FALSE(InnerDES::CDesMac(in, out, 20, in));
    // The output started as zeros, so any byte written by a refused call would most likely show
    // here.
    EXPECT_THAT(out, testing::Each(0));
}

TEST(AesBlocks, BothCiphersGiveTheAnswersOfFips197AndOpenSsl) {
    // Runs one key and block through both AES implementations, in both directions. Decryption
    // starts from the expected cipher text, not from the result before it, so a fault in one
    // direction does not hide or cause one in the other.
    const auto expectCipher = [](const std::string& key, const std::string& plain,
                                 const std::string& cipher) {
        ctx_aes ctx;
        InnerAES::aes_init(&ctx, key.size(), bytesOf(key));
        std::string block(16, '?');
        InnerAES::aes_cipher(&ctx, bytesOf(plain), bytesOf(block));
        EXPECT_EQ(block, cipher);
        InnerAES::aes_invcipher(&ctx, bytesOf(cipher), bytesOf(block));
        EXPECT_EQ(block, plain);

        CRijndael rijndael;
        rijndael.MakeKey(key.data(), CRijndael::sm_chain0, key.size(), 16);
        rijndael.EncryptBlock(plain.data(), block.data());
        EXPECT_EQ(block, cipher);
        rijndael.DecryptBlock(cipher.data(), block.data());
        EXPECT_EQ(block, plain);
    };
    const std::string exampleKey =
        fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    for (const auto& [size, reference, answer] :
         {std::tuple{16, EVP_aes_128_ecb(), "69c4e0d86a7b0430d8cdb78070b4c55a"},
          {24, EVP_aes_192_ecb(), "dda97ca4864cdfe06eaf70a0ec0d7191"},
          {32, EVP_aes_256_ecb(), "8ea2b7ca516745bfeafc49904b496089"}}) {
        // The three examples share one block, and their keys are the first 16, 24 or 32 bytes of
        // the same sequence.
        expectCipher(exampleKey.substr(0, size), fromHex("00112233445566778899aabbccddeeff"),
                     fromHex(answer));
        for (int i = 0; i < 50; ++i) {
            const std::string key = randomBytes(size);
            const std::string plain = randomBytes(16);
            expectCipher(key, plain, openssl(reference, key, plain));
        }
    }
}

TEST(InnerAES, StringsArePaddedAndUseSixteenKeyBytes) {
    for (int size = 1; size < 50; ++size) {
        // Key lengths go round 16, 24 and 32, yet the answer is AES-128 under the first 16 bytes
        // each time: the rest of a longer key has no effect.
        const std::string key = randomBytes(16 + 8 * (size % 3));
        const std::string plain = randomBytes(size);
        std::string cipher, back, error;
        ASSERT_EQ(InnerAES::encrypt4aes(plain, key, cipher, error), 0);
        // Padding is on here, so a text of exactly 16 bytes gives 32 bytes of cipher text.
        ASSERT_EQ(cipher, openssl(EVP_aes_128_ecb(), key.substr(0, 16), plain, true));
        ASSERT_EQ(InnerAES::decrypt4aes(cipher, key, back, error), 0);
        ASSERT_EQ(back, plain);
    }
}

TEST(InnerAES, ReportsBadInput) {
    const std::string key = randomBytes(16);
    // Not empty at first, so that the empty string expected below shows it was cleared.
    std::string out = "stale", error;
    EXPECT_EQ(InnerAES::encrypt4aes("", key, out, error), -1);
    EXPECT_EQ(error, "indata or key is empty!!");
    EXPECT_EQ(InnerAES::encrypt4aes("text", "short", out, error), -2);
    EXPECT_EQ(error, "aes key invalid!!");
    // 20 bytes are not a whole number of 16-byte blocks.
    EXPECT_EQ(InnerAES::decrypt4aes(randomBytes(20), key, out, error), -3);
    EXPECT_EQ(out, "");
    // Valid padding bytes run from 1 to 16; these two lie just outside.
    for (const char padding : {0, 17}) {
        const std::string plain(16, padding);
        EXPECT_EQ(InnerAES::decrypt4aes(openssl(EVP_aes_128_ecb(), key, plain), key, out, error), -3);
        // The decrypted block is left in the output despite the error, so callers must go by the
        // return code and not by whether the output is empty.
        EXPECT_EQ(out, plain);
    }
    unsigned int length = 0;
    EXPECT_EQ(InnerAES::aes_decrypt_with_known_key("", &length, bytesOf(key), out), -3);
}

TEST(InnerAES, CutsOrFillsAKeyOfUnknownLength) {
    // 3 bytes are too few and 400 too many. Both must act like the key brought to 16 bytes, with
    // zeros added or the end cut off, which is what resize(16) does below.
    for (const int size : {3, 400}) {
        std::string key = randomBytes(size);
        ctx_aes ctx;
        InnerAES::aes_init(&ctx, size, bytesOf(key));
        const std::string plain = randomBytes(16);
        std::string cipher(16, '?');
        InnerAES::aes_cipher(&ctx, bytesOf(plain), bytesOf(cipher));
        key.resize(16);
        EXPECT_EQ(cipher, openssl(EVP_aes_128_ecb(), key, plain));
    }
}

TEST(CRijndael, AgreesWithLibmcryptInEverySizeAndMode) {
    // One object is given a new key for each combination, so anything left over from an earlier
    // key or block size would show.
    CRijndael rijndael;
    for (const int keySize : {32, 24, 16}) {
        for (const int block : {16, 24, 32}) {
            // Mode 7 is expected to act like mode 0, plain ECB.
            for (const auto& [mode, name] : {std::pair{0, "ecb"}, {1, "cbc"}, {2, "ncfb"}, {7, "ecb"}}) {
                SCOPED_TRACE(testing::Message() << name << ", key " << keySize << ", block " << block);
                const std::string key = randomBytes(keySize);
                const std::string chain = randomBytes(block);
                const std::string plain = randomBytes(20 * block);
                std::string cipher(plain.size(), '?'), back = cipher;

                // Two calls, to show that the chain carries over.
                rijndael.MakeKey(key.data(), chain.data(), keySize, block);
                rijndael.Encrypt(plain.data(), cipher.data(), block, mode);
                rijndael.Encrypt(&plain[block], &cipher[block], plain.size() - block, mode);
                ASSERT_EQ(cipher, mcrypt(name, key, chain, plain));

                // Setting the key again also puts the chain back to its start. Without it,
                // decryption would go on from where encryption left the chain.
                rijndael.MakeKey(key.data(), chain.data(), keySize, block);
                rijndael.Decrypt(cipher.data(), back.data(), cipher.size(), mode);
                ASSERT_EQ(back, plain);
            }
        }
    }
}

TEST(CRijndael, ThrowsOnMisuseAndKeepsItsKey) {
    CRijndael rijndael;
    const std::string key = randomBytes(16);
    const std::string plain = randomBytes(16);
    std::string out(16, '?');
    // The size is the only thing that varies, so each refusal is owed to it or to the missing key.
    const auto encrypt = [&](int size) { rijndael.Encrypt(plain.data(), out.data(), size, CRijndael::ECB); };
    const auto makeKey = [&](const char* bytes, int size, int block) {
        rijndael.MakeKey(bytes, CRijndael::sm_chain0, size, block);
    };
    EXPECT_THAT([&] { encrypt(16); }, throwsText("Object not Initialized"));
    makeKey(key.data(), 16, 16);
    // The bad calls below come after a good key, and those with a bad length offer other bytes.
    // The last check therefore shows that a refused MakeKey leaves the first key in force.
    EXPECT_THAT([&] { makeKey(nullptr, 16, 16); }, throwsText("Empty key"));
    EXPECT_THAT([&] { makeKey(plain.data(), 20, 32); }, throwsText("Incorrect key length"));
    EXPECT_THAT([&] { makeKey(plain.data(), 16, 20); }, throwsText("Incorrect block length"));
    // Zero is refused as well, although it is a multiple of the block size.
    for (const int size : {0, 12})
        EXPECT_THAT([&] { encrypt(size); }, throwsText("Data not multiple of Block Size"));
    encrypt(16);
    EXPECT_EQ(out, openssl(EVP_aes_128_ecb(), key, plain));
}

TEST(StringCiphers, WriteTheStoredFormAndPrintOnlyLengths) {
    EncrypHandler* handler = EncrypHandler::GetInstance();
    const std::string key = randomBytes(32);
    for (const auto& [type, reference, referenceKey] :
         {std::tuple{EncrypAlgorithmType::AES, EVP_aes_256_cbc(), key},
          {EncrypAlgorithmType::DES, EVP_des_ede3_ecb(), tripled(key.substr(0, 8))}}) {
        // The algorithm has to be chosen before the key is set.
        handler->SetAlgorithm(type);
        handler->SetKey(key);
        // The field is the length of the plain text as a decimal number, filled with a point and
        // zeros to ten characters: 123 gives "123.000000". It is needed because the zeros added to
        // the text cannot be told from zeros that belong to it.
        for (const auto& [size, field] :
             {std::pair{0, "0.00000000"}, {16, "16.0000000"}, {123, "123.000000"}}) {
            const std::string plain = randomBytes(size);
            testing::internal::CaptureStdout();
            const std::string wrapped = handler->EncryptionString(plain);
            const std::string back = handler->DecryptionString(wrapped);
            // Everything printed is compared, so any other output would fail. The encode length
            // leaves out the ten-character field but counts the end byte: an empty text gives 16 +
            // 1 = 17.
            EXPECT_EQ(testing::internal::GetCapturedStdout(),
                      "encode length = " + std::to_string(wrapped.size() - 10) +
                          "\ndecode length = " + std::to_string(size) + "\n");
            // The text is filled to 16 bytes for DES too, although its blocks have 8. DES uses
            // just the first eight bytes of the key.
            EXPECT_EQ(wrapped, field + openssl(reference, referenceKey, zeroFilled(plain, 16)) + '\xFF');
            EXPECT_EQ(back, plain);
        }
    }
}

TEST(StringCiphers, DamagedInputGivesNothing) {
    AES aes;
    DES des;
    for (EncrypAlgorithm* cipher : std::initializer_list<EncrypAlgorithm*>{&aes, &des}) {
        cipher->SetKey(randomBytes(16));
        const std::string wrapped = cipher->EncryptionString("hello");
        // "hello" fills one block of 16 bytes, so 17 is more than there is. 4294967301 is 2^32 +
        // 5: cut to 32 bits it would pass for the true length, 5.
        for (const char* field : {"-1.0000000", "17.0000000", "4294967301", "not number"}) {
            EXPECT_EQ(cipher->DecryptionString(field + wrapped.substr(10)), "") << field;
        }
        // The wrapped text has 10 + 16 + 1 = 27 bytes. Cutting it to 25 leaves 15 after the field,
        // less than the full 16.
        EXPECT_EQ(cipher->DecryptionString(wrapped.substr(0, 25)), "");
        // Nine bytes do not even hold the length field, and this case throws instead of returning
        // an empty string.
        EXPECT_THROW(cipher->DecryptionString(wrapped.substr(0, 9)), std::out_of_range);
    }
}

TEST(StringCiphers, NeedAnAlgorithmAndAFittingKey) {
    EncrypHandler* handler = EncrypHandler::GetInstance();
    const auto encrypt = [&] { return handler->EncryptionString("hello"); };
    handler->SetAlgorithm(EncrypAlgorithmType::DES);
    // One byte short of a DES key. DES answers with an empty string, where AES below throws.
    handler->SetKey("7 bytes");
    EXPECT_EQ(encrypt(), "");

    handler->SetKey(randomBytes(16));
    // The 16-byte key was set while DES was chosen and does not carry over to AES. An AES object
    // that is given such a key directly does encrypt, as the test above shows, so SetKey must
    // follow SetAlgorithm.
    handler->SetAlgorithm(EncrypAlgorithmType::AES);
    EXPECT_THAT(encrypt, throwsText("Incorrect key length"));
    // Set after the algorithm, this key does reach AES, which refuses 24 bytes with a message of
    // its own.
    handler->SetKey(randomBytes(24));
    EXPECT_THAT(encrypt, throwsText("Key length error!"));

    handler->SetAlgorithm(EncrypAlgorithmType{3});
    handler->SetKey(randomBytes(16));
    EXPECT_EQ(encrypt(), "");
    // 27 bytes is the length of a short wrapped text, so the empty answer is not owed to the input
    // being too short.
    EXPECT_EQ(handler->DecryptionString(randomBytes(27)), "");
}

}  // namespace
