#pragma once

#include <string>

// The hall's cipher: AES-128 in CBC mode with PKCS#7 padding. The hall expects the 16 bytes of the key
// to serve as the initialisation vector too.

inline constexpr int kAesBlockSize = 16;

/// The length after padding, which always adds something.
constexpr int GetAlignLen(int length) {
    return length - length % kAesBlockSize + kAesBlockSize;
}

/// `output` holds `GetAlignLen(length)` bytes.
bool AesCbcEncrypt(const char* plain, int length, const char* key, char* output, int& outputLength);
/// `output` holds `length` bytes. Bad padding is a failure.
bool AesCbcDecrypt(const char* cipher, int length, const char* key, char* output, int& outputLength);

/// Empty on failure.
std::string encryptToBase64(const std::string& text, const char* key, int& cipherLength);

/// Self-tests that write to the console.
void encryptTest();
void decryptTest();
