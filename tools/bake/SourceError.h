#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A fault in a file of Resources/. It fails the bake, and reads "file:line: message" as a compiler's
/// error does, so that an editor can jump to it.
class SourceError : public std::runtime_error {
public:
    /// Line 0 blames the file as a whole.
    SourceError(const std::filesystem::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message) {}
};

}  // namespace bake
