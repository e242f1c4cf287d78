#pragma once

namespace Common {

/// Single DES (FIPS 46-3) on 8-byte blocks. Every key is 8 bytes, whose lowest bits are ignored.
///
/// It is here to read and write existing data, not for protecting new data: a 56-bit key can be found
/// by trying them all.
class InnerDES {
public:
    static constexpr int kBlockSize = 8;
    static constexpr int kKeySize = 8;
    static constexpr int kRounds = 16;

    /// ECB. Enciphering fills a last partial block with zeros, so `out` must hold whole blocks;
    /// deciphering refuses one. Also false for a null pointer or an empty input.
    static bool CDesEnter(const unsigned char* in, unsigned char* out, int count, const unsigned char* key,
                          bool decrypt);
    /// The unpadded CBC-MAC of two or more whole blocks; for anything else false, with `mac` untouched.
    static bool CDesMac(const unsigned char* in, unsigned char* mac, int count, const unsigned char* key);

    /// Enciphers and deciphers one block; `in` and `out` may be the same.
    static void endes(const unsigned char* in, const unsigned char* key, unsigned char* out);
    static void undes(const unsigned char* in, const unsigned char* key, unsigned char* out);

    /// Each 48-bit round key fills the first six bytes of its row.
    static void GenSubKey(const unsigned char* key, unsigned char roundKeys[kRounds][8]);
    /// The S-boxes and then P, in place: 48 bits become 32, followed by four zero bytes.
    static void SReplace(unsigned char data[8]);
    /// Over 8 bytes; `out` may be either input.
    static void XOR(const unsigned char* first, const unsigned char* second, unsigned char* out);
    /// Between 8 bytes and one entry for each of their bits, the most significant first.
    static void ASCII2Bin(const unsigned char bytes[8], unsigned char bits[64]);
    static void Bin2ASCII(const unsigned char bits[64], unsigned char bytes[8]);
};

}  // namespace Common
