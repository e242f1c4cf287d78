#pragma once

#include <functional>
#include <string>

/// The stored form of an enciphered string: the plain length in ten characters ("5.00000000"), the
/// cipher bytes in one or more blocks of 16, and one byte 0xFF.
///
/// Both directions report the length they handled on standard output, and never the content.
namespace Common::wrappedCipher {

constexpr int kBlockSize = 16;

/// Turns one or more whole blocks into `out`, which is already as long; false when it cannot.
using Transform = std::function<bool(const std::string& in, std::string& out)>;

/// Empty when `encipher` fails.
std::string wrap(const std::string& plain, const Transform& encipher);

/// Empty when `decipher` fails, there is no whole block, or the length does not fit the blocks.
/// Throws `std::out_of_range` for an input shorter than the length field.
std::string unwrap(const std::string& wrapped, const Transform& decipher);

}  // namespace Common::wrappedCipher
