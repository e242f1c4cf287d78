#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
std::string formatList(const char* pattern, std::va_list arguments);

/// The console log. Safe to use from any thread.
namespace console {

enum class Level {
    Info,   ///< For developers; a host may hide these lines.
    Error,  ///< Something the player should hear of, such as a damaged package or a failed save.
};

[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* pattern, ...);

/// Receives one line at a time, without its line feed. An empty sink restores standard error.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

/// Logs that a frame, file or sound could not be had, once for each name, and remembers it.
void reportMissing(std::string_view kind, std::string_view name);

/// What `reportMissing` has been told, as "kind name", sorted.
std::vector<std::string> missingResources();

}  // namespace console
}  // namespace vorla
