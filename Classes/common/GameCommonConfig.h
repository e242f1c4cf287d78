#pragma once

#include <string>

namespace Common {

/// What the packaged "game_info_config.json" says about the game. The file is read once in a process,
/// and the record is handed out only when all of it was there.
class GameCommonConfig {
public:
    /// Null when the file is missing or malformed, or a member is missing or of another type.
    static const GameCommonConfig* GetInstance();

    std::string gameName;
    std::string gameID;
    std::string gameVersion;
    double designWidth = 0;
    double designHeight = 0;
    bool debugMode = false;
    bool debugInfo = false;
    std::string deviceID;
    bool isValid = false;

private:
    GameCommonConfig();
};

}  // namespace Common
