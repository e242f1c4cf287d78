/*
 * Keeps named values in the user defaults, each beside a check entry that must match before the
 * value is handed out. The typed savers turn their value into text and meet in SaveData; the typed
 * getters go through GetStringData to GetData. Open batches are counted in file-wide state, and
 * when the last one closes after a save, the store is flushed and a digest of its whole file is
 * written. Reading a value does not consult that file digest.
 */
#include "common/GameDataEncrytion.h"

#include <algorithm>
#include <optional>

#include "common/Base64.h"
#include "common/CommonHelper.h"
#include "common/FileOperation.h"
#include "common/Logger.h"
#include "common/MD5.h"
#include "common/SHA1.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"

using namespace vorla;

namespace Common {
namespace {

constexpr char kDigestFile[] = "MD5";

// Counts batches that are open at once, since SaveData opens its own inside a caller's.
int openBatches = 0;
bool savedInBatch = false;

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string encode(const std::string& text) {
    return base64_encode(bytesOf(text), text.size());
}

// The key given here is encoded already, so the name inside it is encoded twice; saving and
// reading must build it alike.
std::string checkKeyOf(const std::string& key) {
    return encode(key + ".Verify");
}

// A store file that cannot be read is hashed as empty text.
std::string digestOfStore() {
    return MD5::md5(FileUtils::readFile(UserDefault::getInstance()->getFilePath()).value_or(""));
}

// The text is converted even when the flag is false, so callers must look at the flag before the
// value.
template <class T>
std::pair<T, bool> converted(const std::pair<std::string, bool>& entry, T (*convert)(const std::string&)) {
    return {convert(entry.first), entry.second};
}

}  // namespace

GameDataEncrytion::Batch::Batch() {
    ++openBatches;
}

GameDataEncrytion::Batch::~Batch() {
    // Two saves inside one outer batch take the count through 1, 2, 1, 2, 1, 0, so only the last
    // step gets past this line, and the disk is written once.
    if (--openBatches > 0 || !std::exchange(savedInBatch, false)) return;
    UserDefault::getInstance()->flush();
    // Must follow the flush, because the digest is taken from the file on disk.
    GetInstance()->SaveMD5();
}

GameDataEncrytion* GameDataEncrytion::GetInstance() {
    static auto* const m_instance = new GameDataEncrytion;
    return m_instance;
}

void GameDataEncrytion::SaveData(const std::string& name, const std::string& value) {
    // Makes a lone save a batch of one, which is written out when this function returns.
    const Batch batch;
    const std::string key = encode(name);
    UserDefault::getInstance()->setData(key, encode(value));
    // The digest covers the encoded name and the plain value, so a valid pair moved under another
    // name does not match.
    UserDefault::getInstance()->setData(checkKeyOf(key), GetSHA1Digest(key, value));
    savedInBatch = true;
}

bool GameDataEncrytion::GetData(const std::string& name, std::string& value) {
    const std::string key = encode(name);
    const std::string stored = UserDefault::getInstance()->getData(key);
    // Leaves the caller's value untouched, whereas a failed check further down clears it.
    if (stored.empty()) {
        Logger::log_warn("GetData can not find data! Name = %s", key.c_str());
        return false;
    }
    value = base64_decode(stored);
    if (value.empty()) return false;

    if (!VerifyUserData(GetSHA1Digest(key, value), UserDefault::getInstance()->getData(checkKeyOf(key)))) {
        Logger::log_warn("Data verify wrong! Name = %s", key.c_str());
        value.clear();
        return false;
    }
    Logger::log_info("Data verify right! Name = %s", key.c_str());
    return true;
}

void GameDataEncrytion::SaveIntData(const std::string& name, int value) {
    SaveData(name, CommonHelper::Int2String(value));
}

void GameDataEncrytion::SaveLongData(const std::string& name, long value) {
    SaveData(name, CommonHelper::Long2String(value));
}

void GameDataEncrytion::SaveFloatData(const std::string& name, float value) {
    SaveData(name, CommonHelper::Float2String(value));
}

void GameDataEncrytion::SaveBoolData(const std::string& name, bool value) {
    SaveData(name, CommonHelper::Bool2String(value));
}

void GameDataEncrytion::SaveStringData(const std::string& name, const std::string& value) {
    SaveData(name, value);
}

std::pair<int, bool> GameDataEncrytion::GetIntData(const std::string& name) {
    return converted(GetStringData(name), CommonHelper::String2Int);
}

std::pair<long, bool> GameDataEncrytion::GetLongData(const std::string& name) {
    return converted(GetStringData(name), CommonHelper::String2Long);
}

std::pair<float, bool> GameDataEncrytion::GetFloatData(const std::string& name) {
    return converted(GetStringData(name), CommonHelper::String2Float);
}

std::pair<bool, bool> GameDataEncrytion::GetBoolData(const std::string& name) {
    // Any nonzero number reads as true, 2 as well as 1.
    const auto [value, found] = GetIntData(name);
    return {value != 0, found};
}

std::pair<std::string, bool> GameDataEncrytion::GetStringData(const std::string& name) {
    std::string value;
    const bool found = GetData(name, value);
    return {value, found};
}

std::string GameDataEncrytion::GetSHA1Digest(const std::string& first, const std::string& second) {
    SHA1 sha1;
    sha1.addBytes(first.data(), first.size());
    sha1.addBytes(second.data(), second.size());
    return sha1.getDigest();
}

bool GameDataEncrytion::VerifyUserData(const std::string& computed, const std::string& stored) {
    // The sizes come first because the comparison reads a full digest from both texts; a shorter
    // check entry fails here.
    return std::min(computed.size(), stored.size()) >= SHA1::kDigestSize &&
           DataCMP(bytesOf(computed), bytesOf(stored), SHA1::kDigestSize);
}

bool GameDataEncrytion::DataCMP(const unsigned char* a, const unsigned char* b, int length) {
    return std::equal(a, a + std::max(length, 0), b);
}

bool GameDataEncrytion::SaveMD5() {
    // No progress depends on this file, so it is not worth a second wait for the disk.
    if (FileOperation::writeUnsynced(FileOperation::getPathInWRDir(kDigestFile), digestOfStore()))
        return true;
    Logger::log_error("Can not write MD5 data to file!");
    return false;
}

bool GameDataEncrytion::VerifyMD5() {
    const std::optional<std::string> stored = FileUtils::readFile(FileOperation::getPathInWRDir(kDigestFile));
    if (!stored) Logger::log_error("Can not open MD5 data file!");
    // An empty optional equals no string, so an absent digest file fails the check.
    return stored == digestOfStore();
}

}  // namespace Common
