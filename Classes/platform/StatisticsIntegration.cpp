#include "platform/StatisticsIntegration.h"

#include "common/Logger.h"
#include "platform/HostCall.h"

namespace Common {

namespace {

constexpr char kTextEvent[] = "(Ljava/lang/String;I)V";
constexpr char kValueEvent[] = "(Ljava/lang/String;Ljava/lang/String;ZI)V";

/// For the events whose loss goes into the error log, and not only to the console.
void send(const char* method, const char* signature, const hostcall::Arguments& arguments,
          const char* nameInLog = nullptr) {
    if (const auto found = hostcall::find(method, signature)) {
        found(arguments);
    } else {
        Logger::log_error("%s error", nameInLog ? nameInLog : method);
    }
}

}  // namespace

void StatisticsIntegration::SceneEnter(const std::string& page, int version) {
    send("startPage", kTextEvent, {page, version});
}

void StatisticsIntegration::SceneExit(const std::string& page, int version) {
    send("endPage", kTextEvent, {page, version});
}

void StatisticsIntegration::CountStatistics(const std::string& event, int version) {
    send("countEvent", kTextEvent, {event, version});
}

void StatisticsIntegration::ButtonClickStatistics(const std::string& path, int version) {
    send("buttonEvent", kTextEvent, {path, version});
}

void StatisticsIntegration::CalcStatistics(const std::string& event, const std::string& value, int version) {
    send("commitEvent", kValueEvent, {event, value, true, version});
}

void StatisticsIntegration::CalcStatistics(const std::string& event, int value, int version) {
    CalcStatistics(event, std::to_string(value), version);
}

void StatisticsIntegration::CalcStatisticsStr(const std::string& event, const std::string& value,
                                              int version) {
    send("commitEvent", kValueEvent, {event, value, false, version});
}

void StatisticsIntegration::LevelStart(int level, int version) {
    send("startLevel", "(II)V", {level, version}, "startlevel");
}

void StatisticsIntegration::LevelOver(int level, bool win, int version) {
    send(win ? "finishLevel" : "failLevel", "(II)V", {level, version});
}

void StatisticsIntegration::LevelStar(int level, int stars, int version) {
    hostcall::call("levelStar", "(III)V", {level, stars, version});
}

void StatisticsIntegration::LevelWinTime(int level, int bucket, int version) {
    hostcall::call("levelWinTime", "(III)V", {level, bucket, version});
}

void StatisticsIntegration::LevelFailTime(int level, int bucket, int version) {
    hostcall::call("levelFailTime", "(III)V", {level, bucket, version});
}

void StatisticsIntegration::LevelQuit(int level, int version) {
    hostcall::call("quitLevel", "(II)V", {level, version});
}

void StatisticsIntegration::fuhuo(int level, int version) {
    hostcall::call("fuhuo", "(II)V", {level, version});
}

void StatisticsIntegration::shootBallNumber(int a, int b, int version) {
    hostcall::call("shootBallNumber", "(III)V", {a, b, version});
}

void StatisticsIntegration::appUpdate(int state, int version) {
    hostcall::call("appUpdate", "(II)V", {state, version});
}

void StatisticsIntegration::PromoCode(const std::string& code) {
    send("exchangeCode", "(Ljava/lang/String;)V", {code});
}

}  // namespace Common
