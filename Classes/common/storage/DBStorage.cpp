/*
 * Keeps every value as text in one SQLite table, so the typed setters all end in `setStrData` and
 * the getters all start from `getData`.
 */
#include "common/storage/DBStorage.h"

#include <utility>

#include "common/CommonHelper.h"

namespace Common {
namespace {

bool isNumber(const std::string& text) {
    // Empty text is what both a missing key and a failed read give, so it must not count as a
    // number.
    return !text.empty() && CommonHelper::IsDigit(text);
}

}  // namespace

DBStorage::DBStorage(std::string fileName) : m_Data(std::move(fileName)) {
    // Opened here because reads and writes fail, with only a log entry, while there is no
    // connection.
    m_Data.init();
}

int DBStorage::getIntData(std::string key, int defaultValue) {
    const std::string text = getData(std::move(key));
    return isNumber(text) ? CommonHelper::String2Int(text) : defaultValue;
}

void DBStorage::setIntData(std::string key, int value) {
    setStrData(std::move(key), CommonHelper::Int2String(value));
}

float DBStorage::getFloatData(std::string key, float defaultValue) {
    const std::string text = getData(std::move(key));
    return isNumber(text) ? CommonHelper::String2Float(text) : defaultValue;
}

void DBStorage::setFloatData(std::string key, float value) {
    setStrData(std::move(key), CommonHelper::Float2String(value));
}

std::string DBStorage::getStrData(std::string key) {
    return getData(std::move(key));
}

void DBStorage::setStrData(std::string key, std::string value) {
    if (!key.empty()) m_Data.setItem(key, value);
}

std::string DBStorage::getData(std::string key) {
    return m_Data.getItem(key);
}

}  // namespace Common
