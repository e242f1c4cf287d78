#include "common/crypto/AES.h"

#include <stdexcept>

#include "common/crypto/WrappedCipher.h"

namespace Common {

std::string AES::EncryptionString(const std::string& plain) {
    restartCipher();
    return wrappedCipher::wrap(plain, [this](const std::string& in, std::string& out) {
        m_Cipher.Encrypt(in.data(), out.data(), in.size(), CRijndael::CBC);
        return true;
    });
}

std::string AES::DecryptionString(const std::string& wrapped) {
    restartCipher();
    return wrappedCipher::unwrap(wrapped, [this](const std::string& in, std::string& out) {
        m_Cipher.Decrypt(in.data(), out.data(), in.size(), CRijndael::CBC);
        return true;
    });
}

void AES::restartCipher() {
    if (m_Key.size() % wrappedCipher::kBlockSize != 0) throw std::runtime_error("Key length error!");
    m_Cipher.MakeKey(m_Key.data(), CRijndael::sm_chain0, static_cast<int>(m_Key.size()),
                     wrappedCipher::kBlockSize);
}

}  // namespace Common
