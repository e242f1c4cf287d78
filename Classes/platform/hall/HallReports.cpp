#include "platform/hall/HallReports.h"

#include <ctime>

#include "engine/core/Console.h"
#include "platform/hall/HallRequests.h"
#include "platform/hall/JsonObject.h"
#include "platform/hall/ReportCipher.h"

using namespace vorla;

static_assert(sizeof ENCRYPT_KEY == kAesBlockSize + 1, "TAVO_REPORT_KEY must have 16 characters");

namespace {

enum InfoType { kLogin = 1000001, kLevelResult = 1000008, kLevelPassed = 1000053 };

void report(std::initializer_list<hall::Member> members) {
    rapidjson::Document event = hall::object(members);
    huxReportEvent(event);
}

/// In Base64; empty on failure.
std::string encrypted(const std::string& text) {
    int length = 0;
    std::string encoded = encryptToBase64(text, ENCRYPT_KEY, length);
    console::log("encryptLen=%d", length);
    if (!encoded.empty())
        console::log("reportDataEncryptBase64 len=%d str=%s ", static_cast<int>(encoded.size()),
                     encoded.c_str());
    console::log("encryptSucc %d ", !encoded.empty());
    return encoded;
}

}  // namespace

void huxReportLogin() {
    report({{"infotype", kLogin}, {"value1", 0}});
}

void huxReportPlayLevelResult(std::int64_t value1, std::int64_t value2, std::int64_t value3, int value4,
                              int value6, int value7, int value8, int value9) {
    report({{"infotype", kLevelResult},
            {"value1", value1},
            {"value2", value2},
            {"value3", value3},
            {"value4", value4},
            {"value5", "null"},
            {"value6", value6},
            {"value7", value7},
            {"value8", value8},
            {"value9", value9},
            {"buf1", "当前分数"},
            {"buf2", "连击数"},
            {"buf3", "累积总分"},
            {"buf4", "本局获得星级"}});
}

void huxPassLevel(int value1, std::int64_t value2, std::int64_t value3) {
    report({{"infotype", kLevelPassed}, {"value1", value1}, {"value2", value2}, {"value3", value3}});
}

void huxReportEvent(rapidjson::Document& report) {
    hall::append(report, {{"deliverPara", 0},
                          {"gameversion", "1.0.0"},
                          {"elemid", 0},
                          {"gameid", hall::kGameId},
                          {"uploadType", 1},
                          {"gameType", hall::kGameType},
                          {"callerPkgName", "com.veltrane.orvalen.free"},
                          {"time", std::time(nullptr)}});
    huxReportEvent(jsonToString(report));
}

void huxReportEvent(const std::string& report) {
    std::string payload = IS_REPORT_ENCRYPT ? encrypted(report) : "";
    if (payload.empty()) {
        console::log("buf10 is empty");
        payload = report;
    }
    invokeXoGame(
        toXoGameRequest("UploadLogRequest", jsonToString(hall::object({{"buf10", payload}}))).c_str());
}
