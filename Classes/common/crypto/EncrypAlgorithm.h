#pragma once

#include <string>

namespace Common {

/// Enciphers byte strings with the caller's key, into the form that "WrappedCipher.h" describes.
///
/// These ciphers are here to read and write existing data, not for protecting new data: the same text
/// always gives the same bytes, its length shows, and nothing is authenticated.
class EncrypAlgorithm {
public:
    virtual ~EncrypAlgorithm() = default;

    virtual void SetKey(std::string key) = 0;
    virtual std::string EncryptionString(const std::string& plain) = 0;
    /// Empty for a damaged input; throws `std::out_of_range` when it is too short to hold a length.
    virtual std::string DecryptionString(const std::string& wrapped) = 0;
};

}  // namespace Common
