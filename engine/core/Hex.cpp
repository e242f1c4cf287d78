/*
 * Converts bytes to hexadecimal text and back, two digits for each byte.
 */
#include "engine/core/Hex.h"

#include <charconv>

namespace vorla::hex {

std::string encode(std::string_view bytes, Letters letters) {
    const std::string_view digits = letters == Letters::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, since a negative char would shift to a negative index.
    for (const unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

std::optional<std::string> decode(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (const char* pair = hex.data(); pair != hex.data() + hex.size(); pair += 2) {
        unsigned char byte = 0;
        // Both characters must be used up: for "4G" parsing stops after the 4, and the whole text
        // is refused.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace vorla::hex
