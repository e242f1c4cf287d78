/*
 * Chooses the resources for each screen and starts the switch to it. Each `GoTo` function gives
 * its list to the shared `AutoResourceLoader` and returns a transfer scene, which the caller must
 * show; that scene loads and then builds the screen by name. The interstitial counter at the end
 * is separate from this.
 */
#include "shell/SceneFlow.h"

#include <vector>

#include "data/Level.h"
#include "engine/core/Console.h"
#include "shell/CommonTransferScene.h"
#include "shell/resources/AutoResourceLoader.h"

using namespace vorla;

namespace {

using Names = std::vector<std::string>;

constexpr char kPicture[] = ".webp";
constexpr int kMapPictures = 18;

Scene* loadThenShow(const char* screen, Names resources) {
    // The list goes to the shared loader and not into the scene, so call this only when the
    // returned scene is about to be shown.
    Common::AutoResourceLoader::GetInstance()->SetCustomRes(std::move(resources));
    return Common::CommonTransferScene::createScene(screen);
}

Names bossScenery(int level) {
    // The scenery follows the map and the atlas follows the boss, so two bosses on one map share
    // the first three pictures.
    const int map = Level::getBossInMapId(level);
    return {format("GameBattleScence_bossRoad_bg%d%s", map, kPicture),
            format("GameBattleScence_bossbg%d%s", map, kPicture),
            format("GameBattleScence_bossbgtree_%d%s", map, kPicture),
            format("GameBattleScence_boss%d_#.plist", Level::getBossId(level)),
            "effect_boss1_bulletlight_#.plist",
            "effect_bossfire_#.plist"};
}

Names chapterScenery(int level) {
    const int background = Level::getInstance()->getMapBgOfLevel(level);
    Names names{format("GameBattleScence_road_bg%d%s", background, kPicture),
                format("GameBattleScence_bg%d%s", background, kPicture),
                format("GameBattleScence_bg%d_2%s", background, kPicture)};
    // Not every background has side pictures: 1, 3 and 5 have both, 2 has only the right one, 4
    // and 6 only the left one, and others have none. A new background with sides must be added to
    // these tests.
    const bool hasLeft = background == 1 || (background >= 3 && background <= 6);
    const bool hasRight = (background >= 1 && background <= 3) || background == 5;
    if (hasLeft) names.push_back(format("GameBattleScence_bg%d_l%s", background, kPicture));
    if (hasRight) names.push_back(format("GameBattleScence_bg%d_r%s", background, kPicture));
    return names;
}

}  // namespace

void addPermanentRes() {
    Common::AutoResourceLoader::GetInstance()->SetPermanentRes(
        {"Gamedigit_Total_#.plist", "Waiting_#.plist", std::string("GameBattleScence_blackmask") + kPicture});
}

Scene* GoToHomeScene() {
    static bool permanentListSet = false;
    // `exchange` returns the old value, so the permanent list is set on the first call alone, even
    // if the launch runs again.
    if (!std::exchange(permanentListSet, true)) addPermanentRes();
    return loadThenShow("UIHomeScene", {});
}

Scene* GoToMapScene() {
    Names names{"GameBattleScence_boss1_#.plist", "GameBattleScence_boss2_#.plist"};
    for (int number = 1; number <= kMapPictures; ++number)
        names.push_back(format("Maps_%d%s", number, kPicture));
    return loadThenShow("UIMapScene", std::move(names));
}

Scene* GoToGameScene(int level) {
    Names names{"Battery_fire_above_#.plist",
                "Battery_fire_below_#.plist",
                "endboom#.plist",
                "boomboomboom#.plist",
                "daojuqiu#.plist",
                "bianshen#.plist",
                "effect_endfire_#.plist",
                "effect_battery_fire_#.plist",
                "game_ball_#.plist",
                "redballboom#.plist",
                "yellowballboom#.plist",
                "greenballboom#.plist",
                "blueballboom#.plist",
                "purpleballboom#.plist"};
    // The level only selects pictures here. The scene itself is built later by name and does not
    // receive this number.
    const Names scenery = Level::checkBossLevel(level) ? bossScenery(level) : chapterScenery(level);
    names.insert(names.end(), scenery.begin(), scenery.end());
    return loadThenShow("GameScene", std::move(names));
}

bool checkShowFullAd(int level) {
    constexpr int kLastEarlyLevel = 18;
    // Up to level 18 each third call answers true, and after that each second one. The count
    // carries over between levels: after two calls at level 18, the next one at level 19 makes 3
    // and answers true at once.
    if (++ControlInterstitial < (level <= kLastEarlyLevel ? 3 : 2)) return false;
    ControlInterstitial = 0;
    return true;
}
