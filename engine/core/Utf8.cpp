/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of whatever is malformed instead
 * of failing. Decoding peels one code point at a time off the front of a view until the view is
 * empty. Encoding uses the same length table and validity test in the other direction.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace vorla {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int encodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

bool isScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one code point off the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 has three, ASCII has none, and a stray
    // continuation byte has one.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length < 2 || length > 4 || std::ssize(text) < length - 1) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        // Only the lead byte is gone by now, so the bytes after it are decoded afresh.
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Catches overlong forms: C0 80 yields 0, which needs one byte and not two.
    if (encodedLength(code) != length || !isScalarValue(code)) return kReplacement;
    text.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += takeCodePoint(text);
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t code : codePoints) {
        if (!isScalarValue(code)) code = kReplacement;
        const int length = encodedLength(code);
        // For U+20AC the length is 3: the low byte of 0xFF00 >> 3 is 0xE0, and with the top bits,
        // 2, it makes 0xE2.
        text += static_cast<char>(length == 1 ? code : 0xFF00 >> length | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return text;
}

}  // namespace vorla
