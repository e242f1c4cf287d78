#include "platform/hall/TokenMask.h"

#include <charconv>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

constexpr char kMask[] = "***";
constexpr int kMaxDepth = 8;

/// A text with some layers of escapes taken off.
struct Unescaped {
    std::string text;
    std::vector<std::size_t> offsets;  ///< Where each character begins in the source.
    std::vector<int> depths;           ///< The last layer in which each was escaped.
};

/// The character that starts a text, and its length there. Beyond ASCII, which one does not matter.
std::pair<char, std::size_t> firstCharacter(std::string_view text) {
    constexpr std::size_t kUnicodeLength = 6;
    if (text.size() < 2 || text[0] != '\\') return {text[0], 1};
    if (text[1] == 'u' && text.size() >= kUnicodeLength) {
        unsigned code = 0;
        const char* end = text.data() + kUnicodeLength;
        if (std::from_chars(text.data() + 2, end, code, 16).ptr == end)
            return {code < 0x80 ? static_cast<char>(code) : '?', kUnicodeLength};
    }
    return {text[1] == 'n' || text[1] == 'r' || text[1] == 't' ? ' ' : text[1], 2};
}

Unescaped withoutLayer(const Unescaped& outer, int depth) {
    Unescaped inner;
    for (std::size_t at = 0; at < outer.text.size();) {
        const auto [character, length] = firstCharacter(std::string_view(outer.text).substr(at));
        inner.text += character;
        inner.offsets.push_back(outer.offsets[at]);
        inner.depths.push_back(length > 1 ? depth : outer.depths[at]);
        at += length;
    }
    return inner;
}

/// The value that follows a member's name, without its quotes. One that is not closed takes the rest.
std::pair<std::size_t, std::size_t> valueAfter(const Unescaped& plain, std::size_t nameEnd) {
    const std::string& text = plain.text;
    const std::size_t colon = text.find_first_not_of("\"' \t\r\n", nameEnd);
    if (colon == text.npos || text[colon] != ':') return {nameEnd, text.size()};
    const std::size_t open = text.find_first_not_of(" \t\r\n", colon + 1);
    if (open == text.npos || text[open] != '"') return {colon + 1, text.size()};

    std::size_t close = open + 1;
    while (close < text.size() && (text[close] != '"' || plain.depths[close] > plain.depths[open])) ++close;
    return {open + 1, close};
}

}  // namespace

std::string maskTokens(const std::string& text) {
    Unescaped plain{text, std::vector<std::size_t>(text.size()), std::vector<int>(text.size())};
    std::iota(plain.offsets.begin(), plain.offsets.end(), 0);
    for (int depth = 1; plain.text.find('\\') < plain.text.size() - 1; ++depth) {
        if (depth > kMaxDepth) return kMask;
        plain = withoutLayer(plain, depth);
    }
    plain.offsets.push_back(text.size());

    std::string masked;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < plain.text.size(); ++at) {
        for (const std::string_view name : {"openKey", "payToken"}) {
            if (plain.text.compare(at, name.size(), name) != 0) continue;
            const auto [begin, end] = valueAfter(plain, at + name.size());
            masked.append(text, copied, plain.offsets[begin] - copied).append(kMask);
            copied = plain.offsets[end];
            at = end;
            break;
        }
    }
    return masked.append(text, copied);
}
