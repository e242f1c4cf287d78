#pragma once

#include <string>
#include <utility>

#include "common/CSafeType.h"

namespace Common {

/// The verified key-value store behind every record. Main thread only.
///
/// A value lies Base64-encoded under its Base64-encoded name, beside a check entry with a SHA-1
/// digest of both; one that does not match its digest reads as absent. Nothing is enciphered.
class GameDataEncrytion {
public:
    /// While one of these lives, saves wait; the last to go writes them all at once. Values that
    /// belong together thus survive a crash together, and cost one wait for the disk.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    static GameDataEncrytion* GetInstance();

    /// Also flushes the store and rewrites the file "MD5".
    void SaveData(const std::string& name, const std::string& value);
    /// False for a value that is missing, empty or tampered with.
    bool GetData(const std::string& name, std::string& value);

    void SaveIntData(const std::string& name, int value);
    void SaveLongData(const std::string& name, long value);
    void SaveFloatData(const std::string& name, float value);
    void SaveBoolData(const std::string& name, bool value);
    void SaveStringData(const std::string& name, const std::string& value);

    /// The value, and whether it was found.
    std::pair<int, bool> GetIntData(const std::string& name);
    std::pair<long, bool> GetLongData(const std::string& name);
    std::pair<float, bool> GetFloatData(const std::string& name);
    std::pair<bool, bool> GetBoolData(const std::string& name);
    std::pair<std::string, bool> GetStringData(const std::string& name);

    /// Reads a record's field; one that is not found stays as it is.
    template <class T>
    static bool loadField(const std::string& name, CSafeType<T>& field) {
        const auto [value, found] = GetInstance()->GetLongData(name);
        if (found) field.SetValue(static_cast<T>(value));
        return found;
    }

    template <class T>
    static void saveField(const std::string& name, const CSafeType<T>& field) {
        GetInstance()->SaveLongData(name, field.GetValue());
    }

    std::string GetSHA1Digest(const std::string& first, const std::string& second);
    bool VerifyUserData(const std::string& computed, const std::string& stored);
    bool DataCMP(const unsigned char* a, const unsigned char* b, int length);

    /// The file "MD5" holds the digest of the store's backing file.
    bool SaveMD5();
    bool VerifyMD5();
    bool IsDataFileValid() { return VerifyMD5(); }

private:
    GameDataEncrytion() = default;
};

}  // namespace Common
