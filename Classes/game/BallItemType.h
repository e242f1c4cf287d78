#pragma once

#include <string>

/// What a ball sets off when it is destroyed.
enum class BallItemType {
    None = 0,
    Slow = 1,
    Stop = 2,
    Rollback = 3,
    Transform = 4,
    Sniper = 5,
    Bomb = 6,
    SameColor = 7,
};

inline constexpr int kItemTypeCount = 7;

/// The word for an item in its pictures and its tip counter; empty for no item.
std::string itemWord(BallItemType type);
/// The frame of the icon that lies on an item's ball.
std::string itemIconName(BallItemType type);
