#pragma once

#include <cstdarg>

#include "common/LogRecord.h"

namespace Common {

/// The levelled, printf-style log. A message goes to the console at once and, stamped with the local
/// time, into `MemLogCache`. It never fails its caller and may be used from any thread.
class Logger {
public:
    Logger() = delete;

    [[gnu::format(printf, 1, 2)]] static void log_info(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void log_debug(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void log_warn(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void log_error(const char* format, ...);
    /// Only logs; the program goes on.
    [[gnu::format(printf, 1, 2)]] static void log_assert(const char* format, ...);

    static void _log(Commmon::LogFilterType level, const char* format, std::va_list arguments);

    /// Writes the held records to a file now. The filter also holds for every later file.
    static void printToFile(Commmon::LogFilterType filter);
};

}  // namespace Common
