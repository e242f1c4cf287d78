/*
 * Runs whole strings through AES-128, block by block. The checked forms go through `runChecked`,
 * which tests the arguments, calls a worker and turns its failure into a code and a message. The
 * workers handle the padding and leave the ciphering to `transformBlocks`, which changes the text
 * in place once it has been copied into `out`.
 */
#include <new>

#include "common/crypto/Bytes.h"
#include "common/crypto/InnerAES.h"
#include "common/crypto/RijndaelTables.h"

namespace Common {
namespace {

/// Stored data was written with the first 16 bytes of the key, however long that was.
constexpr int kUsedKeyLength = 16;

constexpr int kDone = 0;

// What the workers report.
constexpr int kNoInputOrMemory = -1;
// The workers and the checked forms use the same numbers differently: -2 is a partial block here
// but a bad key below, so a worker's code is not passed on.
constexpr int kPartialBlock = -2;
constexpr int kBadPadding = -3;

// What the checked forms report.
constexpr int kEmptyArgument = -1;
constexpr int kBadKey = -2;
constexpr int kWorkerFailed = -3;

void transformBlocks(std::string& text, const unsigned char* key, decltype(InnerAES::aes_cipher) transform) {
    ctx_aes ctx;
    InnerAES::aes_init(&ctx, kUsedKeyLength, key);
    // The text must be a whole number of blocks, or the last step would run past its end; both
    // workers see to that.
    for (std::size_t offset = 0; offset < text.size(); offset += InnerAES::kBlockSize) {
        transform(&ctx, bytesOf(text) + offset, bytesOf(text) + offset);
    }
}

int runChecked(decltype(InnerAES::aes_encrypt_with_known_key) worker, const char* failure,
               const std::string& in, const std::string& key, std::string& out, std::string& error) {
    // Cleared before the input is read, so `out` must not be the same string as `in` or `key`.
    out.clear();
    error.clear();
    if (in.empty() || key.empty()) {
        error = "indata or key is empty!!";
        return kEmptyArgument;
    }
    if (!rijndael::isValidSize(std::ssize(key))) {
        error = "aes key invalid!!";
        return kBadKey;
    }
    unsigned int length = in.size();
    if (worker(in.data(), &length, bytesOf(key), out) != kDone) {
        error = failure;
        return kWorkerFailed;
    }
    return kDone;
}

}  // namespace

int InnerAES::encrypt4aes(const std::string& in, const std::string& key, std::string& out,
                          std::string& error) {
    return runChecked(aes_encrypt_with_known_key, "aes_encrypt_with_known_key failed!!", in, key, out, error);
}

int InnerAES::decrypt4aes(const std::string& in, const std::string& key, std::string& out,
                          std::string& error) {
    return runChecked(aes_decrypt_with_known_key, "aes_decrypt_with_known_key failed!!", in, key, out, error);
}

int InnerAES::aes_encrypt_with_known_key(const char* in, unsigned int* length, const unsigned char* key,
                                         std::string& out) {
    if (!in) return kNoInputOrMemory;
    // The count is 1 to 16, never 0, so there is always one to find later: 20 bytes get 12 more,
    // and 32 bytes get a whole block of 16.
    const int padding = kBlockSize - *length % kBlockSize;
    try {
        out = std::string(in, *length) + std::string(padding, static_cast<char>(padding));
    } catch (const std::bad_alloc&) {
        return kNoInputOrMemory;
    }
    transformBlocks(out, key, aes_cipher);
    *length = out.size();
    return kDone;
}

int InnerAES::aes_decrypt_with_known_key(const char* in, unsigned int* length, const unsigned char* key,
                                         std::string& out) {
    if (!in) return kNoInputOrMemory;
    if (*length % kBlockSize != 0) return kPartialBlock;
    try {
        out.assign(in, *length);
    } catch (const std::bad_alloc&) {
        return kNoInputOrMemory;
    }
    transformBlocks(out, key, aes_invcipher);

    // An empty text passes the whole-block test but has no last byte, so it counts as bad padding.
    // 32 bytes ending in 12 give 20.
    const int padding = out.empty() ? 0 : static_cast<unsigned char>(out.back());
    if (padding < 1 || padding > kBlockSize) return kBadPadding;
    *length -= padding;
    out.resize(*length);
    return kDone;
}

}  // namespace Common
