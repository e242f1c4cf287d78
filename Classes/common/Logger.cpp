/*
 * Turns printf-style calls into stamped records. Each public log function opens its argument list
 * and passes it with its level to _log, which formats, shortens and stamps the message and hands
 * it to MemLogCache.
 */
#include "common/Logger.h"

#include "common/MemLogCache.h"
#include "common/Time.h"
#include "engine/core/Console.h"

namespace Common {
namespace {

// Counted in bytes: of a message of 20000 bytes, the first 16380 are kept.
constexpr std::size_t kLongestMessage = 16380;

}  // namespace

using Commmon::LogFilterType;

// A variable argument list can only be opened by the function that receives it.
#define FORWARD_TO_LOG(level)       \
    std::va_list arguments;         \
    va_start(arguments, format);    \
    _log(level, format, arguments); \
    va_end(arguments)

void Logger::log_info(const char* format, ...) {
    FORWARD_TO_LOG(LogFilterType::Info);
}

void Logger::log_debug(const char* format, ...) {
    FORWARD_TO_LOG(LogFilterType::Debug);
}

void Logger::log_warn(const char* format, ...) {
    FORWARD_TO_LOG(LogFilterType::Warn);
}

void Logger::log_error(const char* format, ...) {
    FORWARD_TO_LOG(LogFilterType::Error);
}

void Logger::log_assert(const char* format, ...) {
    FORWARD_TO_LOG(LogFilterType::Assert);
}

void Logger::_log(LogFilterType level, const char* format, std::va_list arguments) {
    const std::string message = vorla::formatList(format, arguments).substr(0, kLongestMessage);
    MemLogCache::logInfo({level, Time::stamp(Time::GetCurrentMS(), ':'), message});
}

void Logger::printToFile(LogFilterType filter) {
    // Has to come before the dump, which reads the stored filter. Records that do not pass are
    // dropped too, since the dump empties the cache.
    MemLogCache::setFilter(filter);
    MemLogCache::dumpInfo();
}

}  // namespace Common
