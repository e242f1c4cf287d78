#pragma once

#include <bitset>
#include <span>
#include <string>

/// A screen, dialog or panel that random input may reach.
struct ScreenKind {
    const char* key;   ///< One word, as `--reach` names it.
    const char* node;  ///< The name of its layer; null for the quit question, which the host shows.
    const char* what;  ///< As a player would call it.
};

/// Every one that the game has, roughly in the order of play.
std::span<const ScreenKind> screenKinds();
/// The index of the quit question in that list.
std::size_t quitQuestion();

using ShownScreens = std::bitset<16>;

/// Those of the running scene that are visible now. The scene's own node is not looked at, since a
/// level that is about to hand over to the next one takes the map's name for a moment.
ShownScreens shownScreens();

/// The scene, its open layers, and in a level its state: a change in any of them is progress.
std::string describeScreen();
