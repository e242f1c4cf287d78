#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// What each target reads from the bytes it is given, and the few things they share.
namespace fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Replaces the content of this process's scratch file, for readers that want a path, and gives its path.
std::string scratchFile(const std::string& content);

/// A writable folder of this process's own, with a trailing slash; the engine's writable path points there.
const std::string& scratchFolder();

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
