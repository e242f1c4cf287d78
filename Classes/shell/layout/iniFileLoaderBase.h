#pragma once

#include <fstream>
#include <string>

namespace Common {

/// Cuts the line before its first slash, even one inside a value.
void RemoveCommentingFromLine(std::string& line);

/// Reads a parameter file, by the value of each "name = value" line or token by token.
///
/// Spaces, semicolons, equals signs and commas all separate, and lines may end in CR LF. Empty lines
/// and comments are skipped. `std::out_of_range` is thrown where nothing but separators is left of a
/// line, and at the end of the file; a file that cannot be opened ends at once.
class iniFileLoaderBase {
public:
    explicit iniFileLoaderBase(const std::string& path) : m_File(path) {}

    std::string GetNextParameter();
    std::string GetNextToken();

    /// Replaces the line by its second token.
    static void GetParameterValueAsString(std::string& line);

private:
    /// Never empty, and without its comment.
    std::string nextLine();

    std::ifstream m_File;
    std::string pendingLine;  ///< What `GetNextToken` has yet to read of its line.
};

}  // namespace Common
