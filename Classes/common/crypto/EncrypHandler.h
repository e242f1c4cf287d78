#pragma once

#include <memory>

#include "common/crypto/EncrypAlgorithm.h"

namespace Common {

enum class EncrypAlgorithmType { None = 0, DES = 1, AES = 2 };

/// The process-wide cipher, which forwards to the selected algorithm. While there is none, a key is
/// ignored and every result is empty. Not for protecting new data.
class EncrypHandler : public EncrypAlgorithm {
public:
    static EncrypHandler* GetInstance();

    /// Always starts afresh, so the key must be set again. An unknown type selects none.
    void SetAlgorithm(EncrypAlgorithmType type);

    void SetKey(std::string key) override;
    std::string EncryptionString(const std::string& plain) override;
    std::string DecryptionString(const std::string& wrapped) override;

private:
    EncrypHandler() = default;

    std::unique_ptr<EncrypAlgorithm> m_Algorithm;
};

}  // namespace Common
