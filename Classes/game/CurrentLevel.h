#pragma once

#include "data/Globals.h"
#include "data/Level.h"

/// The record of the level being played. No level starts without one.
inline const ArmsData& currentLevel() {
    return Level::getInstance()->swi[scene_num - 1];
}

inline bool isBossLevel() {
    return Level::getInstance()->checkBossLevel(scene_num);
}

inline bool isEpicLevel() {
    return currentLevel().isEpic == 1;
}
