#include "common/Time.h"

#include <chrono>

#include "engine/core/Console.h"

namespace Common {
namespace {

constexpr int kFirstYear = 1900;

std::tm localTime(std::time_t seconds) {
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

std::tm now() {
    return localTime(Time::GetCurrentInSec());
}

}  // namespace

long Time::GetCurrentInSec() {
    return std::time(nullptr);
}

long Time::GetCurrentMS() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

long Time::GetCurrentInMillSec() {
    return GetCurrentMS();
}

int Time::GetTimeDiff(long then) {
    return static_cast<int>(GetCurrentInSec() - then);
}

int Time::GetCurrentYear() {
    return now().tm_year + kFirstYear;
}

int Time::GetCurrentMonth() {
    return now().tm_mon + 1;
}

int Time::GetCurrentDay() {
    return now().tm_mday;
}

int Time::GetCurrentHour() {
    return now().tm_hour;
}

int Time::GetCurrentMinute() {
    return now().tm_min;
}

int Time::GetCurrentSecond() {
    return now().tm_sec;
}

int Time::GetCurrentWeek() {
    return now().tm_wday;
}

int Time::GetCurrentDaysInYear() {
    return now().tm_yday;
}

long Time::GetMsByTime(std::tm* time) {
    return std::mktime(time);
}

std::tm* Time::GetTimeByMs(long time) {
    return std::localtime(&time);
}

std::string Time::NormalizeTimeString(int seconds) {
    if (seconds < 3600) return vorla::format("%02d:%02d", seconds / 60, seconds % 60);
    return vorla::format("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Time::stamp(long milliseconds, char separator) {
    const std::tm time = localTime(milliseconds / 1000);
    return vorla::format("%d-%d-%d %d%c%d%c%d%c%03ld", time.tm_year + kFirstYear, time.tm_mon + 1,
                         time.tm_mday, time.tm_hour, separator, time.tm_min, separator, time.tm_sec,
                         separator, milliseconds % 1000);
}

}  // namespace Common
