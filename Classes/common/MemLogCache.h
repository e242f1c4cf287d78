#pragma once

#include <array>
#include <string>

#include "common/LogRecord.h"

namespace Common {

/// Holds the latest log records, and writes them to a new file in the folder "log" when it is full.
///
/// The records held when the process ends are lost. Every operation takes the cache's lock, since
/// the game hall logs from a thread of its own.
class MemLogCache {
public:
    static constexpr int kCapacity = 999;

    MemLogCache() = delete;

    /// Keeps the record and shows its message on the console, errors and assertions as errors.
    static void logInfo(const Commmon::s_loggerInfo& record);

    /// Writes the records that pass the filter to a new file, and empties the cache.
    static void dumpInfo();
    static void setFilter(Commmon::LogFilterType filter);

    /// The path of a new log file named for this moment, with a number after it when a file of that
    /// name exists already. Creates its folder.
    static std::string getFileName();
    static void printToFile(const std::string& fileName, Commmon::LogFilterType filter);
    static void clear();

private:
    using Records = std::array<Commmon::s_loggerInfo, kCapacity>;

    /// Never destroyed, so that a thread may still log while the process exits.
    static Records& m_loggerInfo;
    static inline int m_index = 0;
    static inline Commmon::LogFilterType m_filterType = Commmon::LogFilterType::All;
    static inline bool m_IsWriting = false;
};

}  // namespace Common
