/*
 * Enciphers and deciphers single 16-byte blocks with AES, one step at a time. `aes_init` must come
 * first: it turns the key into the schedule, from which `AddRoundKey` takes four words a round.
 * Each block then passes through `ctx->state`, which the steps change in place, so one context can
 * serve many blocks in turn but not two at once.
 */
#include "common/crypto/InnerAES.h"

#include <algorithm>
#include <cstring>

#include "common/crypto/RijndaelTables.h"

namespace Common {
namespace {

using Multiplication = unsigned char (*)(unsigned char);

// The bytes fill the state column by column: byte 6 goes to row 2 of column 1.
void loadState(ctx_aes* ctx, const unsigned char* in) {
    for (int i = 0; i < InnerAES::kBlockSize; ++i) ctx->state[i % 4][i / 4] = in[i];
}

void storeState(const ctx_aes* ctx, unsigned char* out) {
    for (int i = 0; i < InnerAES::kBlockSize; ++i) out[i] = ctx->state[i % 4][i / 4];
}

void substitute(ctx_aes* ctx, const rijndael::ByteTable& box) {
    for (auto& row : ctx->state) {
        for (unsigned char& byte : row) byte = box[byte];
    }
}

/// Multiplies each column by the matrix whose rows are `firstRow`, rotated right one place at a time.
void mix(ctx_aes* ctx, const std::array<Multiplication, 4>& firstRow) {
    // Products are added by XOR. For `MixColumns`, the new row 1 is 2 times row 1, 3 times row 2,
    // and rows 3 and 0 as they are. All four results need the old column, so they wait in `mixed`
    // until the last is done.
    for (int column = 0; column < 4; ++column) {
        unsigned char mixed[4]{};
        for (int row = 0; row < 4; ++row) {
            for (int i = 0; i < 4; ++i) mixed[row] ^= firstRow[i](ctx->state[(row + i) % 4][column]);
        }
        for (int row = 0; row < 4; ++row) ctx->state[row][column] = mixed[row];
    }
}

}  // namespace

void InnerAES::aes_init(ctx_aes* ctx, int keyLength, const unsigned char* key) {
    SetNbNkNr(ctx, keyLength);
    std::ranges::fill(ctx->key, 0);
    // The clamp keeps the copy inside both arrays: an unknown length of 20 copies 16 bytes, since
    // `Nk` is then 4, and one of 5 leaves 11 zeros behind the key.
    std::copy_n(key, std::clamp(keyLength, 0, 4 * ctx->Nk), ctx->key);
    KeyExpansion(ctx);
}

void InnerAES::aes_cipher(ctx_aes* ctx, const unsigned char* in, unsigned char* out) {
    loadState(ctx, in);
    AddRoundKey(ctx, 0);
    for (int round = 1; round <= ctx->Nr; ++round) {
        SubBytes(ctx);
        ShiftRows(ctx);
        if (round < ctx->Nr) MixColumns(ctx);
        AddRoundKey(ctx, round);
    }
    storeState(ctx, out);
}

void InnerAES::aes_invcipher(ctx_aes* ctx, const unsigned char* in, unsigned char* out) {
    loadState(ctx, in);
    AddRoundKey(ctx, ctx->Nr);
    // Undoes encryption from its last step back: with 10 rounds, the key of round 10 comes off
    // first, then rounds 9 to 0 follow. The last encryption round mixed no columns, so there is
    // one mixing fewer than rounds.
    for (int round = ctx->Nr - 1; round >= 0; --round) {
        InvShiftRows(ctx);
        InvSubBytes(ctx);
        AddRoundKey(ctx, round);
        if (round > 0) InvMixColumns(ctx);
    }
    storeState(ctx, out);
}

void InnerAES::SetNbNkNr(ctx_aes* ctx, int keyLength) {
    ctx->Nb = 4;
    ctx->Nk = 4;
    if (!rijndael::isValidSize(keyLength)) return;
    ctx->Nk = keyLength / 4;
    ctx->Nr = ctx->Nk + 6;
}

void InnerAES::KeyExpansion(ctx_aes* ctx) {
    std::memset(ctx->schedule, 0, sizeof ctx->schedule);
    std::memcpy(ctx->schedule, ctx->key, 4 * ctx->Nk);
    // Ten rounds need 44 words and fourteen need 60, which is all that `schedule` holds.
    for (int i = ctx->Nk; i < ctx->Nb * (ctx->Nr + 1); ++i) {
        unsigned char* word = ctx->schedule[i];
        std::copy_n(ctx->schedule[i - 1], 4, word);
        if (i % ctx->Nk == 0) {
            RotWord(word, word);
            SubWord(word, word);
            // The first constant belongs to word `Nk`, hence the minus 1: for a 16-byte key, word
            // 40 takes entry 9.
            word[0] ^= rijndael::sm_rcon[i / ctx->Nk - 1];
        } else if (ctx->Nk > 6 && i % ctx->Nk == 4) {
            // Only 32-byte keys get here, at words 12, 20, 28 and so on.
            SubWord(word, word);
        }
        for (int row = 0; row < 4; ++row) word[row] ^= ctx->schedule[i - ctx->Nk][row];
    }
}

void InnerAES::AddRoundKey(ctx_aes* ctx, int round) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            ctx->state[row][column] ^= ctx->schedule[4 * round + column][row];
    }
}

void InnerAES::SubBytes(ctx_aes* ctx) {
    substitute(ctx, rijndael::sm_S);
}

void InnerAES::InvSubBytes(ctx_aes* ctx) {
    substitute(ctx, rijndael::sm_Si);
}

void InnerAES::ShiftRows(ctx_aes* ctx) {
    for (int row = 1; row < 4; ++row)
        std::rotate(ctx->state[row], ctx->state[row] + row, ctx->state[row] + 4);
}

void InnerAES::InvShiftRows(ctx_aes* ctx) {
    // Turning left by 4 - row is turning right by row: row 1 goes 3 left, which is 1 right.
    for (int row = 1; row < 4; ++row)
        std::rotate(ctx->state[row], ctx->state[row] + 4 - row, ctx->state[row] + 4);
}

void InnerAES::MixColumns(ctx_aes* ctx) {
    mix(ctx, {gfmultby02, gfmultby03, gfmultby01, gfmultby01});
}

void InnerAES::InvMixColumns(ctx_aes* ctx) {
    mix(ctx, {gfmultby0e, gfmultby0b, gfmultby0d, gfmultby09});
}

void InnerAES::SubWord(const unsigned char* in, unsigned char* out) {
    for (int i = 0; i < 4; ++i) out[i] = rijndael::sm_S[in[i]];
}

void InnerAES::RotWord(const unsigned char* in, unsigned char* out) {
    // The copy is needed because `KeyExpansion` passes the same word as input and output.
    const unsigned char rotated[] = {in[1], in[2], in[3], in[0]};
    std::ranges::copy(rotated, out);
}

unsigned char InnerAES::gfmultby01(unsigned char value) {
    return rijndael::multiply(value, 0x01);
}

unsigned char InnerAES::gfmultby02(unsigned char value) {
    return rijndael::multiply(value, 0x02);
}

unsigned char InnerAES::gfmultby03(unsigned char value) {
    return rijndael::multiply(value, 0x03);
}

unsigned char InnerAES::gfmultby09(unsigned char value) {
    return rijndael::multiply(value, 0x09);
}

unsigned char InnerAES::gfmultby0b(unsigned char value) {
    return rijndael::multiply(value, 0x0B);
}

unsigned char InnerAES::gfmultby0d(unsigned char value) {
    return rijndael::multiply(value, 0x0D);
}

unsigned char InnerAES::gfmultby0e(unsigned char value) {
    return rijndael::multiply(value, 0x0E);
}

}  // namespace Common
