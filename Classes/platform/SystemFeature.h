#pragma once

#include <string>

namespace Common {

/// The host's own pages, and what it knows about the app. A text is empty when the host gives none.
class SystemFeature {
public:
    SystemFeature() = delete;

    /// Has the host ask the player whether to quit.
    static void GameExit();
    static void moreGame();
    static std::string getPackageName();
    static std::string getChannelCode();
    static std::string getVerCode();
};

}  // namespace Common
