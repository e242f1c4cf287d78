/*
 * Splits source files into lines of words and converts those words on demand. Each line carries
 * its file and number, so `fail`, through which the accessors report, can point at the place.
 */
#include "tools/bake/SourceLines.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

template <class Number>
bool parseWhole(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end is compared as well:
    // `12px` is refused, not read as 12.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

const std::string& SourceLine::word(size_t index) const {
    if (index >= words.size()) fail("'" + keyword() + "' lacks a value");
    return words[index];
}

double SourceLine::number(size_t index) const {
    double value = 0;
    // from_chars accepts `inf` and `nan`, which are refused here.
    if (!parseWhole(word(index), value) || !std::isfinite(value))
        fail("'" + word(index) + "' is not a number");
    return value;
}

int SourceLine::integer(size_t index) const {
    int value = 0;
    if (!parseWhole(word(index), value)) fail("'" + word(index) + "' is not a whole number");
    return value;
}

void SourceLine::expectValues(size_t least, size_t most) const {
    // The keyword is not a value. The subtraction cannot wrap, as `readSourceLines` drops lines
    // without words.
    const size_t count = words.size() - 1;
    if (count >= least && count <= most) return;
    // Bounds of 1 and 2 with three values read "takes 1 to 2 values, not 3".
    const std::string wanted = std::to_string(least) + (most > least ? " to " + std::to_string(most) : "");
    fail("'" + keyword() + "' takes " + wanted + (most == 1 ? " value" : " values") + ", not " +
         std::to_string(count));
}

void SourceLine::fail(const std::string& message) const {
    throw SourceError(file, lineNumber, message);
}

std::vector<SourceLine> readSourceLines(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw SourceError(file, 0, "cannot be read");

    std::vector<SourceLine> lines;
    std::string text;
    for (int lineNumber = 1; std::getline(input, text); ++lineNumber) {
        SourceLine line{file, lineNumber, {}};
        std::istringstream words(text);
        // A `#` inside a word, as in `a#b`, does not start a comment.
        for (std::string word; words >> word && word.front() != '#';) line.words.push_back(word);
        // Blank and comment lines are dropped but still counted, so line numbers match the file.
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace bake
