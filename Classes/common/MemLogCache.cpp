#include "common/MemLogCache.h"

#include <unistd.h>

#include <mutex>
#include <span>

#include "common/FileOperation.h"
#include "common/Time.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

namespace Common {
namespace {

using Commmon::LogFilterType;

/// Recursive, because a file that cannot be written is reported through the log itself.
std::recursive_mutex cacheMutex;

const char* tagOf(LogFilterType level) {
    switch (level) {
        case LogFilterType::Verbose: return "|verbose|";
        case LogFilterType::Debug: return "|debug|";
        case LogFilterType::Info: return "|info|";
        case LogFilterType::Warn: return "|warn|";
        case LogFilterType::Error: return "|error|";
        case LogFilterType::Assert: return "|assert|";
        default: return "|null|";
    }
}

}  // namespace

MemLogCache::Records& MemLogCache::m_loggerInfo = *new Records;

void MemLogCache::logInfo(const Commmon::s_loggerInfo& record) {
    const std::lock_guard lock(cacheMutex);
    // The complaint of a failing write is only shown: keeping it would start the same write again.
    if (!m_IsWriting) {
        if (m_index == kCapacity) dumpInfo();
        m_loggerInfo[m_index++] = record;
    }
    if (record.level >= LogFilterType::Error) {
        vorla::console::error("%s", record.message.c_str());
    } else {
        vorla::console::log("%s", record.message.c_str());
    }
}

void MemLogCache::dumpInfo() {
    const std::lock_guard lock(cacheMutex);
    printToFile(getFileName(), m_filterType);
    clear();
}

void MemLogCache::setFilter(LogFilterType filter) {
    const std::lock_guard lock(cacheMutex);
    m_filterType = filter;
}

std::string MemLogCache::getFileName() {
    const std::string folder = FileOperation::getPathInWRDir("log/");
    vorla::FileUtils::createDirectory(folder);
    const std::string name = folder + Time::stamp(Time::GetCurrentMS(), '-') + "_log";
    // Two writes within one millisecond would share a name, and the second would wipe the first.
    std::string path = name;
    for (int number = 2; ::access(path.c_str(), F_OK) == 0; ++number) path = name + std::to_string(number);
    return path;
}

void MemLogCache::printToFile(const std::string& fileName, LogFilterType filter) {
    const std::lock_guard lock(cacheMutex);
    std::string text;
    for (const Commmon::s_loggerInfo& record : std::span(m_loggerInfo).first(m_index)) {
        if (filter != LogFilterType::All && filter != record.level) continue;
        text += tagOf(record.level) + record.time + " " + record.message + " \n";
    }
    m_IsWriting = true;
    FileOperation::SaveFile(fileName, text);
    m_IsWriting = false;
}

void MemLogCache::clear() {
    const std::lock_guard lock(cacheMutex);
    m_index = 0;
}

}  // namespace Common
