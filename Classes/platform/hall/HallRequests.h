#pragma once

#include <rapidjson/document.h>

#include <string>

// What the game asks of the game hall. Every request is sent and forgotten, from any thread.

/// Whether `huxLogin` answers itself with a sample player instead of asking the hall.
inline constexpr bool IS_TEST_LOCAL_TICKET = false;

/// Compact JSON.
std::string jsonToString(const rapidjson::Value& json);
/// Wraps a request's parameter text in the envelope.
std::string toXoGameRequest(const std::string& protocolName, const std::string& parameter);
/// Hands an envelope to the hall, if the host has one.
void invokeXoGame(const char* envelope);

void huxLogin();
void loginTest();
void huxShareApp(const std::string& title, const std::string& summary, const std::string& iconUrl);
void huxShareScore(const std::string& picturePath);
void huxShowLauncher();
/// The hall has no notices.
inline void huxShowNotice() {}
