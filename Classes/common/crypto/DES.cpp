/*
 * Binds the key into a block transform and lets the `wrappedCipher` functions run it, so
 * encryption and decryption differ only in a flag.
 */
#include "common/crypto/DES.h"

#include "common/crypto/Bytes.h"
#include "common/crypto/InnerDES.h"
#include "common/crypto/WrappedCipher.h"

namespace Common {
namespace {

wrappedCipher::Transform blockCipher(const std::string& key, bool decrypt) {
    // The closure holds its own copy of the key. It writes straight into `out`, which must already
    // have room.
    return [key, decrypt](const std::string& in, std::string& out) {
        return key.size() >= InnerDES::kKeySize &&
               InnerDES::CDesEnter(bytesOf(in), bytesOf(out), static_cast<int>(in.size()), bytesOf(key),
                                   decrypt);
    };
}

}  // namespace

std::string DES::EncryptionString(const std::string& plain) {
    return wrappedCipher::wrap(plain, blockCipher(m_Key, false));
}

std::string DES::DecryptionString(const std::string& wrapped) {
    return wrappedCipher::unwrap(wrapped, blockCipher(m_Key, true));
}

}  // namespace Common
