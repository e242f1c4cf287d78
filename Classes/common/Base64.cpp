#include "common/Base64.h"

#include <span>
#include <string_view>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64_encode(const unsigned char* bytes, std::size_t length) {
    std::string text;
    unsigned int bits = 0;
    int waiting = 0;
    for (const unsigned char byte : std::span(bytes, length)) {
        bits = bits << 8 | byte;
        for (waiting += 8; waiting >= 6; waiting -= 6) text += kAlphabet[bits >> (waiting - 6) & 63];
    }
    if (waiting > 0) text += kAlphabet[bits << (6 - waiting) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_decode(const std::string& text) {
    std::string bytes;
    unsigned int bits = 0;
    int waiting = 0;
    for (const char character : text) {
        const std::size_t value = kAlphabet.find(character);
        if (value == kAlphabet.npos) break;
        bits = bits << 6 | value;
        for (waiting += 6; waiting >= 8; waiting -= 8) bytes += static_cast<char>(bits >> (waiting - 8));
    }
    return bytes;
}
