#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <string>

#include "BuildSettings.h"

// Event reports for the game hall. Nothing is stored or sent again.

inline constexpr bool IS_REPORT_ENCRYPT = true;
inline constexpr auto& ENCRYPT_KEY = BuildSettings::kReportKey;

void huxReportLogin();
void huxReportPlayLevelResult(std::int64_t value1, std::int64_t value2, std::int64_t value3, int value4,
                              int value6, int value7, int value8, int value9);
void huxPassLevel(int value1, std::int64_t value2, std::int64_t value3);
/// The hall takes no reports of these kinds.
inline void huxReportClick(int) {}
inline void huxReportQuitGame(int) {}

/// Appends the members that identify the game, and sends the report.
void huxReportEvent(rapidjson::Document& report);
/// Sends the text encrypted, or plain if that fails.
void huxReportEvent(const std::string& report);
