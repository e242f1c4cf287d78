#pragma once

#include <array>
#include <cstdint>

/// The table-driven Rijndael cipher: keys and blocks of 16, 24 or 32 bytes, chained by ECB, CBC or CFB.
/// With 16-byte blocks it is AES. Errors are thrown as `std::runtime_error` and change nothing.
///
/// It is here to read and write existing data, not for protecting new data: it authenticates nothing,
/// and its timing depends on the key.
class CRijndael {
public:
    /// Any other number also means ECB.
    enum Mode { ECB = 0, CBC = 1, CFB = 2 };

    static constexpr int kMaxBlockSize = 32;
    /// The fixed initialisation vector. Stored data relies on it.
    static constexpr char sm_chain0[kMaxBlockSize]{};

    virtual ~CRijndael() = default;

    /// `chain` is the initialisation vector, one block long.
    void MakeKey(const char* key, const char* chain, int keyLength, int blockSize);

    void EncryptBlock(const char* in, char* out) const;
    void DecryptBlock(const char* in, char* out) const;

    /// `size` is a whole number of blocks, and the buffers must not overlap. The chain carries over
    /// from call to call until the next `MakeKey`.
    void Encrypt(const char* in, char* out, unsigned long size, int mode);
    void Decrypt(const char* in, char* out, unsigned long size, int mode);

private:
    using RoundKeys = std::array<std::array<std::uint32_t, 8>, 15>;

    /// The paths for 16-byte blocks.
    void DefEncryptBlock(const char* in, char* out) const;
    void DefDecryptBlock(const char* in, char* out) const;

    void expandKey(const char* key, int keyLength);
    void deriveDecryptionKeys();
    void requireKey() const;
    void requireWholeBlocks(unsigned long size) const;
    void xorBlock(char* target, const char* other) const;

    bool m_KeyReady = false;
    int m_BlockSize = 0;
    int m_Rounds = 0;
    RoundKeys m_EncryptionKeys{};
    RoundKeys m_DecryptionKeys{};
    std::array<char, kMaxBlockSize> m_Chain{};
};
