#pragma once

#include <ctime>
#include <string>

namespace Common {

/// Readings of the wall clock. Nothing is cached: each call reads the clock again.
class Time {
public:
    Time() = delete;

    /// Since the epoch.
    static long GetCurrentInSec();
    static long GetCurrentMS();
    static long GetCurrentInMillSec();
    /// The seconds that have passed since `then`.
    static int GetTimeDiff(long then);

    /// Fields of the local time. Months and days of the month count from 1.
    static int GetCurrentYear();
    static int GetCurrentMonth();
    static int GetCurrentDay();
    static int GetCurrentHour();
    static int GetCurrentMinute();
    static int GetCurrentSecond();
    /// The day of the week; 0 is Sunday.
    static int GetCurrentWeek();
    /// 0 is the first of January.
    static int GetCurrentDaysInYear();

    /// Despite their names, these two convert between local time and *seconds* since the epoch.
    static long GetMsByTime(std::tm* time);
    /// The result is overwritten by the next call.
    static std::tm* GetTimeByMs(long time);

    /// A duration as "04:05", or from an hour on as "1:04:05".
    static std::string NormalizeTimeString(int seconds);
    /// A moment in local time as "2016-3-7 9:5:2:045", with the given separator in the time of day.
    static std::string stamp(long milliseconds, char separator);
};

}  // namespace Common
