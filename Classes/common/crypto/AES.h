#pragma once

#include <utility>

#include "common/crypto/CRijndael.h"
#include "common/crypto/EncrypAlgorithm.h"

namespace Common {

/// AES in CBC mode with a key of 16 or 32 bytes; any other key throws `std::runtime_error` when used.
/// Not for protecting new data: every string starts from the same initialisation vector.
class AES : public EncrypAlgorithm {
public:
    void SetKey(std::string key) override { m_Key = std::move(key); }
    std::string GetKey() const { return m_Key; }

    std::string EncryptionString(const std::string& plain) override;
    std::string DecryptionString(const std::string& wrapped) override;

private:
    void restartCipher();

    CRijndael m_Cipher;
    std::string m_Key;
};

}  // namespace Common
