/*
 * Tells which of the game's screens are in view, by matching node names in the running scene
 * against one table. An entry's place in the table is also its bit in the shown set. One walk
 * fills that set and stops below nodes that are not layers; the other goes through whole visible
 * subtrees and builds a text to compare over time. Both read the live scene tree and keep nothing
 * between calls.
 */
#include "monkey/Screens.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Console.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/GameState.h"

using namespace vorla;

namespace {

constexpr ScreenKind kScreens[] = {
    {"title", "UIHomeScene", "the title screen"},
    {"help", "UIDialogHelp", "the help dialog"},
    {"options", "UIDialogGameOption", "the options dialog"},
    {"quit", nullptr, "the quit question"},
    {"loading", "UILoading", "a loading screen"},
    {"map", "UIMapScene", "the chapter map"},
    {"pages", "LevelSelectLayer", "a chapter's level pages"},
    {"unlock", "MapUnlockLayer", "the unlock panel"},
    {"level", "GameScene", "a level"},
    {"tutorial", "UIGameLayerGuide", "a tutorial"},
    {"pause", "UIDialogGamePause", "the pause panel"},
    {"revive", "UIDialogReverse", "the revive offer"},
    {"win", "UIDialogStageWin", "the win panel"},
    {"rate", "ratePanel", "the rate prompt"},
    {"loss", "UIDialogStageFailed", "the fail panel"},
};
// Each entry needs a bit of its own: the 15 here fit into 16, and a seventeenth would not compile.
static_assert(std::size(kScreens) <= ShownScreens{}.size());

/// Screens and panels are layers, or the children of one, so the walk stays out of the balls and sprites.
void collectShown(const Node& node, ShownScreens& shown) {
    if (!node.isVisible()) return;
    for (std::size_t index = 0; index < std::size(kScreens); ++index) {
        if (kScreens[index].node && node.getName() == kScreens[index].node) shown.set(index);
    }
    // The name is matched before this, so a panel that is no layer still counts, though nothing
    // below it does.
    if (!dynamic_cast<const Layer*>(&node)) return;
    for (const Node* child : node.getChildren()) collectShown(*child, shown);
}

// Goes on below plain nodes too, unlike collectShown(). Names are added in tree order, so layers
// that change places also change the text.
void collectLayers(const Node& node, const std::string& sceneName, std::string& names) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const Layer*>(&node) && !node.getName().empty() && node.getName() != sceneName)
        names += " " + node.getName();
    for (const Node* child : node.getChildren()) collectLayers(*child, sceneName, names);
}

}  // namespace

std::span<const ScreenKind> screenKinds() {
    return kScreens;
}

// Looks for the entry without a node name, now at index 3. collectShown() cannot set its bit, so
// that is left to the caller.
std::size_t quitQuestion() {
    return static_cast<std::size_t>(
        std::ranges::find_if(kScreens, [](const ScreenKind& kind) { return !kind.node; }) - kScreens);
}

ShownScreens shownScreens() {
    ShownScreens shown;
    if (const Scene* scene = Director::getInstance()->getRunningScene()) {
        for (const Node* child : scene->getChildren()) collectShown(*child, shown);
    }
    return shown;
}

std::string describeScreen() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return "(no scene)";
    std::string description = scene->getName();
    collectLayers(*scene, scene->getName(), description);
    if (scene->getName() == "GameScene") description += format(" state %d", static_cast<int>(gameState));
    return description;
}
