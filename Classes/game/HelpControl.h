#pragma once

#include <array>
#include <string>

#include "game/BallSprite.h"

/// Decides when a tutorial opens. Each is tried at most once in a run of the app, and never again once
/// the player has seen it.
class HelpControl {
public:
    static HelpControl* shared();
    bool init();

    /// Points at a pair of balls in the chain, and loads the cannon with their colour.
    void shootBallHelp();
    /// The same, with an item put on the pair and explained.
    void itemInBallLineHelp(BallItemType type);
    /// Explains an item at a position; true if the tutorial opened.
    bool itemInMapHelp(BallItemType type, vorla::Vec2 position);
    static std::string getItemTipsName(BallItemType type) { return itemWord(type); }

private:
    bool tryItemHelp(BallItemType type);

    std::array<bool, kItemTypeCount> m_ItemHelpShown{};
    bool m_ShootHelpTried = false;
};
