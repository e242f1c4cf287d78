#pragma once

#include <utility>

#include "common/crypto/EncrypAlgorithm.h"

namespace Common {

/// Single DES in ECB mode with the first 8 bytes of the key; a shorter key gives empty results.
/// Not for protecting new data.
class DES : public EncrypAlgorithm {
public:
    void SetKey(std::string key) override { m_Key = std::move(key); }
    std::string GetKey() const { return m_Key; }

    std::string EncryptionString(const std::string& plain) override;
    std::string DecryptionString(const std::string& wrapped) override;

private:
    std::string m_Key;
};

}  // namespace Common
