/*
 * Encrypts and decrypts byte buffers through OpenSSL and offers encryption straight to Base64
 * text. Both directions share `runCipher`, which works in a buffer of its own and hands over the
 * result only after the last step succeeds. Lengths travel separately from the data, because
 * cipher bytes may contain zeros.
 */
#include "platform/hall/ReportCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <vector>

#include "common/Base64.h"
#include "engine/core/CHandle.h"
#include "engine/core/Console.h"

using namespace vorla;

namespace {

constexpr char kSelfTestKey[] = "selftest01234567";

// The values are those that `EVP_CipherInit_ex` takes for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* bytesOf(const char* text) {
    return reinterpret_cast<const unsigned char*>(text);
}

bool runCipher(Direction direction, const char* input, int length, const char* key, char* output,
               int& outputLength) {
    // An empty input is allowed and encrypts to one block of padding. The key's length cannot be
    // checked here: 16 bytes are read from it, so it must hold at least that many.
    if (!input || !key || !output || length < 0) return false;
    const CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // The extra block leaves room for padding: 20 bytes encrypt to 32, and the buffer holds 36.
    std::vector<unsigned char> result(length + kAesBlockSize);
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytesOf(key), bytesOf(key),
                           direction) ||
        !EVP_CipherUpdate(context.get(), result.data(), &body, bytesOf(input), length) ||
        !EVP_CipherFinal_ex(context.get(), result.data() + body, &tail)) {
        // `output` and `outputLength` are still untouched here, so a caller sees its old values
        // after a failure.
        return false;
    }
    outputLength = body + tail;
    std::copy_n(result.begin(), outputLength, output);
    return true;
}

}  // namespace

bool AesCbcEncrypt(const char* plain, int length, const char* key, char* output, int& outputLength) {
    return runCipher(kEncrypt, plain, length, key, output, outputLength);
}

bool AesCbcDecrypt(const char* cipher, int length, const char* key, char* output, int& outputLength) {
    return runCipher(kDecrypt, cipher, length, key, output, outputLength);
}

std::string encryptToBase64(const std::string& text, const char* key, int& cipherLength) {
    const int length = static_cast<int>(text.size());
    // Sized by the padded length: 20 bytes need 32, and 16 also need 32, because a full block gets
    // another block of padding.
    std::string cipher(GetAlignLen(length), '\0');
    if (!AesCbcEncrypt(text.data(), length, key, cipher.data(), cipherLength)) return "";
    return base64_encode(bytesOf(cipher.data()), cipherLength);
}

void encryptTest() {
    // The sample is exactly 16 bytes, which exercises the extra block: `length` becomes 32 and the
    // Base64 text has 44 characters.
    const std::string text = "aaabcdefgabcdefg";
    console::log("oriData %d , %s ", static_cast<int>(text.size()), text.c_str());
    int length = 0;
    console::log("encryptDataBase64 %s ", encryptToBase64(text, kSelfTestKey, length).c_str());
}

void decryptTest() {
    const std::string cipher = base64_decode(
        "VmUtDId48cfFTc4L3C/d7hRGMJ41VLGHfItWtuQpB8SYR8GRCi4irSsb3+SmB4C9wFO7BVc4bImyG+aI09JYBO"
        "L1JC7Qxl3BUOrHKaq6wplpaR+du7EKHqYofbtcLPkgk4LFxyGVqmdlAszJDoo0QBgkD3njDg6Vg115U7jIvm4=");
    const int length = static_cast<int>(cipher.size());
    console::log("encryptDataLen=%d", length);
    // The plain text is shorter than the cipher by its padding. The bytes left over stay zero and
    // end the text for `%s`.
    std::string plain(cipher.size(), '\0');
    int plainLength = 0;
    const bool decrypted = AesCbcDecrypt(cipher.data(), length, kSelfTestKey, plain.data(), plainLength);
    console::log("decryptTest decryptSucc=%d encryptLen=%d oriLen=%d ori=%s ", decrypted, length, plainLength,
                 plain.c_str());
}
