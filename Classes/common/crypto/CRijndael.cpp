#include "common/crypto/CRijndael.h"

#include <algorithm>
#include <stdexcept>

#include "common/crypto/RijndaelTables.h"

using namespace Common::rijndael;

namespace {

constexpr const char* sm_szErrorMsg1 = "Object not Initialized";
constexpr const char* sm_szErrorMsg2 = "Data not multiple of Block Size";

constexpr WordTable sm_T1 = roundTable(sm_S, kMix, 0);
constexpr WordTable sm_T2 = roundTable(sm_S, kMix, 1);
constexpr WordTable sm_T3 = roundTable(sm_S, kMix, 2);
constexpr WordTable sm_T4 = roundTable(sm_S, kMix, 3);
constexpr WordTable sm_T5 = roundTable(sm_Si, kInverseMix, 0);
constexpr WordTable sm_T6 = roundTable(sm_Si, kInverseMix, 1);
constexpr WordTable sm_T7 = roundTable(sm_Si, kInverseMix, 2);
constexpr WordTable sm_T8 = roundTable(sm_Si, kInverseMix, 3);
constexpr WordTable sm_U1 = mixTable(kInverseMix, 0);
constexpr WordTable sm_U2 = mixTable(kInverseMix, 1);
constexpr WordTable sm_U3 = mixTable(kInverseMix, 2);
constexpr WordTable sm_U4 = mixTable(kInverseMix, 3);

enum Direction { kForward, kBackward };

/// How far each row moves, by block size (4, 6 or 8 columns), row and direction.
constexpr int sm_shifts[3][4][2] = {
    {{0, 0}, {1, 3}, {2, 2}, {3, 1}},
    {{0, 0}, {1, 5}, {2, 4}, {3, 3}},
    {{0, 0}, {1, 7}, {3, 5}, {4, 4}},
};

constexpr const WordTable* kRoundTables[2][4] = {{&sm_T1, &sm_T2, &sm_T3, &sm_T4},
                                                 {&sm_T5, &sm_T6, &sm_T7, &sm_T8}};

/// Row 0 is the most significant byte.
std::uint8_t byteOf(std::uint32_t word, int row) {
    return word >> (24 - 8 * row);
}

std::uint32_t readWord(const char* bytes) {
    std::uint32_t word = 0;
    for (int row = 0; row < 4; ++row) word = word << 8 | static_cast<std::uint8_t>(bytes[row]);
    return word;
}

std::uint32_t substitute(std::uint32_t word) {
    std::uint32_t result = 0;
    for (int row = 0; row < 4; ++row) result = result << 8 | sm_S[byteOf(word, row)];
    return result;
}

/// One block through all rounds. The column count is a constant, so no shift is worked out at run time.
template <int Columns, Direction Way>
void transform(const auto& keys, int rounds, const char* in, char* out) {
    std::array<std::uint32_t, Columns> state;
    const auto shifted = [&state](int column, int row) {
        return byteOf(state[(column + sm_shifts[Columns / 2 - 2][row][Way]) % Columns], row);
    };

    for (int column = 0; column < Columns; ++column)
        state[column] = readWord(in + 4 * column) ^ keys[0][column];

    for (int round = 1; round < rounds; ++round) {
        std::array<std::uint32_t, Columns> next;
#pragma GCC unroll 8
        for (int column = 0; column < Columns; ++column) {
            next[column] = keys[round][column];
#pragma GCC unroll 4
            for (int row = 0; row < 4; ++row) next[column] ^= (*kRoundTables[Way][row])[shifted(column, row)];
        }
        state = next;
    }

    const ByteTable& box = Way == kForward ? sm_S : sm_Si;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < 4; ++row) {
            *out++ = static_cast<char>(box[shifted(column, row)] ^ byteOf(keys[rounds][column], row));
        }
    }
}

}  // namespace

void CRijndael::MakeKey(const char* key, const char* chain, int keyLength, int blockSize) {
    if (!key) throw std::runtime_error("Empty key");
    if (!isValidSize(keyLength)) throw std::runtime_error("Incorrect key length");
    if (!isValidSize(blockSize)) throw std::runtime_error("Incorrect block length");

    m_BlockSize = blockSize;
    m_Rounds = std::max(keyLength, blockSize) / 4 + 6;
    std::copy_n(chain, blockSize, m_Chain.begin());
    expandKey(key, keyLength);
    deriveDecryptionKeys();
    m_KeyReady = true;
}

void CRijndael::expandKey(const char* key, int keyLength) {
    const int columns = m_BlockSize / 4;
    const int keyWords = keyLength / 4;
    const auto word = [&](int i) -> std::uint32_t& { return m_EncryptionKeys[i / columns][i % columns]; };

    m_EncryptionKeys = {};
    for (int i = 0; i < keyWords; ++i) word(i) = readWord(key + 4 * i);
    for (int i = keyWords; i < columns * (m_Rounds + 1); ++i) {
        std::uint32_t previous = word(i - 1);
        if (i % keyWords == 0) {
            previous = substitute(std::rotl(previous, 8)) ^ (std::uint32_t{sm_rcon[i / keyWords - 1]} << 24);
        } else if (keyWords == 8 && i % keyWords == 4) {
            previous = substitute(previous);
        }
        word(i) = word(i - keyWords) ^ previous;
    }
}

// With the inner round keys unmixed, deciphering takes the same steps as enciphering.
void CRijndael::deriveDecryptionKeys() {
    m_DecryptionKeys = {};
    std::reverse_copy(m_EncryptionKeys.begin(), m_EncryptionKeys.begin() + m_Rounds + 1,
                      m_DecryptionKeys.begin());
    for (int round = 1; round < m_Rounds; ++round) {
        for (std::uint32_t& word : m_DecryptionKeys[round]) {
            word = sm_U1[byteOf(word, 0)] ^ sm_U2[byteOf(word, 1)] ^ sm_U3[byteOf(word, 2)] ^
                   sm_U4[byteOf(word, 3)];
        }
    }
}

void CRijndael::DefEncryptBlock(const char* in, char* out) const {
    transform<4, kForward>(m_EncryptionKeys, m_Rounds, in, out);
}

void CRijndael::DefDecryptBlock(const char* in, char* out) const {
    transform<4, kBackward>(m_DecryptionKeys, m_Rounds, in, out);
}

void CRijndael::EncryptBlock(const char* in, char* out) const {
    requireKey();
    switch (m_BlockSize) {
        case 24: return transform<6, kForward>(m_EncryptionKeys, m_Rounds, in, out);
        case 32: return transform<8, kForward>(m_EncryptionKeys, m_Rounds, in, out);
        default: return DefEncryptBlock(in, out);
    }
}

void CRijndael::DecryptBlock(const char* in, char* out) const {
    requireKey();
    switch (m_BlockSize) {
        case 24: return transform<6, kBackward>(m_DecryptionKeys, m_Rounds, in, out);
        case 32: return transform<8, kBackward>(m_DecryptionKeys, m_Rounds, in, out);
        default: return DefDecryptBlock(in, out);
    }
}

void CRijndael::Encrypt(const char* in, char* out, unsigned long size, int mode) {
    requireWholeBlocks(size);
    for (const char* end = in + size; in != end; in += m_BlockSize, out += m_BlockSize) {
        if (mode == CBC) {
            xorBlock(m_Chain.data(), in);
            EncryptBlock(m_Chain.data(), out);
        } else if (mode == CFB) {
            EncryptBlock(m_Chain.data(), out);
            xorBlock(out, in);
        } else {
            EncryptBlock(in, out);
            continue;
        }
        std::copy_n(out, m_BlockSize, m_Chain.begin());
    }
}

void CRijndael::Decrypt(const char* in, char* out, unsigned long size, int mode) {
    requireWholeBlocks(size);
    for (const char* end = in + size; in != end; in += m_BlockSize, out += m_BlockSize) {
        if (mode == CBC) {
            DecryptBlock(in, out);
            xorBlock(out, m_Chain.data());
        } else if (mode == CFB) {
            EncryptBlock(m_Chain.data(), out);
            xorBlock(out, in);
        } else {
            DecryptBlock(in, out);
            continue;
        }
        std::copy_n(in, m_BlockSize, m_Chain.begin());
    }
}

void CRijndael::requireKey() const {
    if (!m_KeyReady) throw std::runtime_error(sm_szErrorMsg1);
}

void CRijndael::requireWholeBlocks(unsigned long size) const {
    requireKey();
    if (size == 0 || size % m_BlockSize != 0) throw std::runtime_error(sm_szErrorMsg2);
}

void CRijndael::xorBlock(char* target, const char* other) const {
    for (int i = 0; i < m_BlockSize; ++i) target[i] ^= other[i];
}
