/*
 * Formats printf-style messages and passes each one as a line to the sink, or to standard error
 * when none is set. `log`, `error` and `reportMissing` all end in `write`, and one mutex covers
 * both the sink and the set of missing names.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace vorla {

std::string formatList(const char* pattern, std::va_list arguments) {
    std::va_list measured;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // second pass.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    if (length <= 0) return {};

    std::string text(static_cast<std::size_t>(length), '\0');
    // The extra one is for the closing zero, which a string already has room for.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

namespace console {
namespace {

struct State {
    // Recursive because `reportMissing` holds it while `error` locks it again in `write`. A sink
    // that logs does the same.
    std::recursive_mutex mutex;
    Sink sink;
    std::set<std::string> missing;
};

State& state() {
    // Never deleted, so that logging still works while static objects are being destroyed.
    static auto* instance = new State;
    return *instance;
}

void write(Level level, const std::string& line) {
    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(level, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void log(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(Level::Info, formatList(pattern, arguments));
    va_end(arguments);
}

void error(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(Level::Error, formatList(pattern, arguments));
    va_end(arguments);
}

void setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::string entry = std::string(kind) + " " + std::string(name);
    const std::lock_guard lock(state().mutex);
    if (state().missing.insert(entry).second) error("missing or damaged %s", entry.c_str());
}

std::vector<std::string> missingResources() {
    const std::lock_guard lock(state().mutex);
    return {state().missing.begin(), state().missing.end()};
}

}  // namespace console
}  // namespace vorla
