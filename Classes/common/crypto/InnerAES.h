#pragma once

#include <string>

namespace Common {

/// The working context of one AES key.
struct ctx_aes {
    int Nb = 4;                   ///< Columns of the state.
    int Nk = 4;                   ///< Words of the key.
    int Nr = 10;                  ///< Rounds.
    unsigned char state[4][4]{};  ///< By row, then column.
    unsigned char key[32]{};
    unsigned char schedule[60][4]{};
};

/// AES step by step as FIPS-197 describes it, and a form for whole strings: AES-128 in ECB mode with
/// PKCS#7 padding.
///
/// It is here to read and write existing data, not for protecting new data: equal blocks show as
/// equal, nothing is authenticated, and the string form uses only the first 16 bytes of a longer key.
class InnerAES {
public:
    static constexpr int kBlockSize = 16;

    /// 0 on success. Otherwise `error` says why: -1 for an empty input or key, -2 for a key that is not
    /// 16, 24 or 32 bytes, -3 when the worker below failed.
    static int encrypt4aes(const std::string& in, const std::string& key, std::string& out,
                           std::string& error);
    static int decrypt4aes(const std::string& in, const std::string& key, std::string& out,
                           std::string& error);

    /// On success these give 0 and turn `length` from that of `in` into that of `out`. -1 stands for no
    /// input or no memory.
    static int aes_encrypt_with_known_key(const char* in, unsigned int* length, const unsigned char* key,
                                          std::string& out);
    /// Also -2 for a partial block, and -3 when no padding count ends the text, which `out` then holds whole.
    static int aes_decrypt_with_known_key(const char* in, unsigned int* length, const unsigned char* key,
                                          std::string& out);

    /// A key of a length that AES does not know is cut, or filled with zeros, to 16 bytes.
    static void aes_init(ctx_aes* ctx, int keyLength, const unsigned char* key);
    /// One block; `in` and `out` may be the same.
    static void aes_cipher(ctx_aes* ctx, const unsigned char* in, unsigned char* out);
    static void aes_invcipher(ctx_aes* ctx, const unsigned char* in, unsigned char* out);

    /// An unknown key length leaves the number of rounds as it was.
    static void SetNbNkNr(ctx_aes* ctx, int keyLength);
    static void KeyExpansion(ctx_aes* ctx);

    static void AddRoundKey(ctx_aes* ctx, int round);
    static void SubBytes(ctx_aes* ctx);
    static void InvSubBytes(ctx_aes* ctx);
    static void ShiftRows(ctx_aes* ctx);
    static void InvShiftRows(ctx_aes* ctx);
    static void MixColumns(ctx_aes* ctx);
    static void InvMixColumns(ctx_aes* ctx);

    /// On four bytes; `in` and `out` may be the same.
    static void SubWord(const unsigned char* in, unsigned char* out);
    static void RotWord(const unsigned char* in, unsigned char* out);

    /// Multiplication in GF(2^8) by the hexadecimal number in the name.
    static unsigned char gfmultby01(unsigned char value);
    static unsigned char gfmultby02(unsigned char value);
    static unsigned char gfmultby03(unsigned char value);
    static unsigned char gfmultby09(unsigned char value);
    static unsigned char gfmultby0b(unsigned char value);
    static unsigned char gfmultby0d(unsigned char value);
    static unsigned char gfmultby0e(unsigned char value);
};

}  // namespace Common
