/*
 * Keeps one algorithm object and hands it the keys and texts; nothing reaches a cipher until
 * `SetAlgorithm` has chosen one.
 */
#include "common/crypto/EncrypHandler.h"

#include "common/crypto/AES.h"
#include "common/crypto/DES.h"

namespace Common {

EncrypHandler* EncrypHandler::GetInstance() {
    // Built once, even when threads race for the first call, and not destroyed at exit, so the
    // pointer stays valid.
    static auto* const m_Instance = new EncrypHandler;
    return m_Instance;
}

void EncrypHandler::SetAlgorithm(EncrypAlgorithmType type) {
    switch (type) {
        case EncrypAlgorithmType::DES: m_Algorithm = std::make_unique<DES>(); break;
        case EncrypAlgorithmType::AES: m_Algorithm = std::make_unique<AES>(); break;
        default: m_Algorithm.reset();
    }
}

void EncrypHandler::SetKey(std::string key) {
    // A key given before `SetAlgorithm` is lost, not kept for later.
    if (m_Algorithm) m_Algorithm->SetKey(std::move(key));
}

std::string EncrypHandler::EncryptionString(const std::string& plain) {
    return m_Algorithm ? m_Algorithm->EncryptionString(plain) : "";
}

std::string EncrypHandler::DecryptionString(const std::string& wrapped) {
    return m_Algorithm ? m_Algorithm->DecryptionString(wrapped) : "";
}

}  // namespace Common
