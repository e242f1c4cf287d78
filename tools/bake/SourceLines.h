#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/SourceError.h"

namespace bake {

/// One `keyword word word...` line of a source file.
///
/// Word 0 is the keyword and always exists. Asking for a word that is missing, or is not the number
/// it should be, throws a SourceError that points at this line.
struct SourceLine {
    std::filesystem::path file;
    int lineNumber = 0;
    std::vector<std::string> words;

    const std::string& keyword() const { return words.front(); }
    const std::string& word(size_t index) const;
    double number(size_t index) const;
    int integer(size_t index) const;

    /// Checks how many words follow the keyword.
    void expectValues(size_t least, size_t most) const;
    void expectValues(size_t count) const { expectValues(count, count); }

    [[noreturn]] void fail(const std::string& message) const;
};

/// The lines of a file that hold something. A word that starts with `#` starts a comment.
std::vector<SourceLine> readSourceLines(const std::filesystem::path& file);

}  // namespace bake
