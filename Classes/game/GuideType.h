#pragma once

/// What the tutorial overlay explains. The items' codes are those of `BallItemType` less one.
enum class GuideType {
    Slow = 0,
    Stop = 1,
    Rollback = 2,
    Transform = 3,
    Sniper = 4,
    Bomb = 5,
    SameColor = 6,
    Shooting = 7,
};
