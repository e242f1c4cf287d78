#include "platform/StatisticsIntegration.h"

#include "common/Logger.h"
#include "platform/HostCall.h"

namespace Common {

namespace {

constexpr char kTextEvent[] = "(Ljava/lang/String;I)V";
constexpr char kValueEvent[] = "(Ljava/lang/String;Ljava/lang/String;ZI)V";

/// For the events whose loss goes into the error log, and not only to the console.
void send(const char* method, const char* signature, const hostcall::Arguments& arguments,
          const char* missingLine) {
    if (const auto found = hostcall::find(method, signature)) {
        found(arguments);
    } else {
        Logger::log_error("%s", missingLine);
    }
}

}  // namespace

void StatisticsIntegration::SceneEnter(const std::string& page, int version) {
    send("startPage", kTextEvent, {page, version}, "startPage error");
}

void StatisticsIntegration::SceneExit(const std::string& page, int version) {
    send("endPage", kTextEvent, {page, version}, "endPage error");
}

void StatisticsIntegration::CountStatistics(const std::string& event, int version) {
    send("countEvent", kTextEvent, {event, version}, "countEvent error");
}

void StatisticsIntegration::ButtonClickStatistics(const std::string& path, int version) {
    send("buttonEvent", kTextEvent, {path, version}, "buttonEvent error");
}

void StatisticsIntegration::CalcStatistics(const std::string& event, const std::string& value, int version) {
    send("commitEvent", kValueEvent, {event, value, true, version}, "commitEvent error");
}

void StatisticsIntegration::CalcStatistics(const std::string& event, int value, int version) {
    CalcStatistics(event, std::to_string(value), version);
}

void StatisticsIntegration::CalcStatisticsStr(const std::string& event, const std::string& value,
                                              int version) {
    send("commitEvent", kValueEvent, {event, value, false, version}, "commitEvent error");
}

void StatisticsIntegration::LevelStart(int level, int version) {
    send("startLevel", "(II)V", {level, version}, "startlevel error");
}

void StatisticsIntegration::LevelOver(int level, bool win, int version) {
    // The outcome picks the method and is not passed.
    if (win) {
        send("finishLevel", "(II)V", {level, version}, "finishLevel error");
    } else {
        send("failLevel", "(II)V", {level, version}, "failLevel error");
    }
}

void StatisticsIntegration::LevelStar(int level, int stars, int version) {
    hostcall::call("levelStar", "(III)V", {level, stars, version}, "levelStar error");
}

void StatisticsIntegration::LevelWinTime(int level, int bucket, int version) {
    hostcall::call("levelWinTime", "(III)V", {level, bucket, version}, "levelWinTime error");
}

void StatisticsIntegration::LevelFailTime(int level, int bucket, int version) {
    hostcall::call("levelFailTime", "(III)V", {level, bucket, version}, "levelFailTime error");
}

void StatisticsIntegration::LevelQuit(int level, int version) {
    hostcall::call("quitLevel", "(II)V", {level, version}, "quitLevel error");
}

void StatisticsIntegration::fuhuo(int level, int version) {
    hostcall::call("fuhuo", "(II)V", {level, version}, "fuhuo error");
}

void StatisticsIntegration::shootBallNumber(int a, int b, int version) {
    hostcall::call("shootBallNumber", "(III)V", {a, b, version}, "shootBallNumber error");
}

void StatisticsIntegration::appUpdate(int state, int version) {
    hostcall::call("appUpdate", "(II)V", {state, version}, "appUpdate error");
}

void StatisticsIntegration::PromoCode(const std::string& code) {
    send("exchangeCode", "(Ljava/lang/String;)V", {code}, "exchangeCode error");
}

}  // namespace Common
