/*
 * Builds a level's scene, checks that the level can be played and sets up the state that the
 * layer's other methods work on. `createScene` creates the layer, whose `init` has `initData` load
 * the controllers, level record, paths and scenery before the HUD, listeners and opening follow. A
 * failed check logs its reason and makes `init` return false, and the scene then leads back to the
 * map. Between `onEnter` and `onExit` the layer is in the layer order, through which Back and Home
 * are passed.
 */
#include "game/GameScene.h"

#include "common/Logger.h"
#include "common/VoiceControl.h"
#include "data/Data_Option.h"
#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "game/BallControl.h"
#include "game/BallPath.h"
#include "game/BossControl.h"
#include "game/Chance.h"
#include "game/CurrentLevel.h"
#include "game/ItemControl.h"
#include "game/LineControl.h"
#include "game/PlayerRecords.h"
#include "game/ScoreControl.h"
#include "game/ShadowControl.h"
#include "game/UIGameLayer.h"
#include "game/ZOrder.h"
#include "game/bglayer/BgLayer.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/widgets/ReportButtonClick.h"

using namespace vorla;

namespace {

constexpr int kRoadLayerTag = 150;
constexpr int kGameplayLayerTag = 151;
constexpr int kHudTag = 2000;
constexpr int kBossKinds = 2;

}  // namespace

Scene* GameScene::createScene() {
    Scene* scene = Scene::create();
    if (auto* gameplay = vorla::create<GameScene>()) {
        // The gameplay layer was created first, in the condition above, so the road layer is made
        // after the level has loaded. Its z-order of 1 still puts it beneath.
        scene->addChild(vorla::create<BgLayer>(), 1, kRoadLayerTag);
        scene->addChild(gameplay, 2, kGameplayLayerTag);
    } else {
        // The call is left to an action because the scene has yet to be handed to the caller.
        scene->runAction(act::call(returnToMap));
    }
    return scene;
}

GameScene::GameScene() : m_BallPath(BallPath::getInstance()), m_Level(Level::getInstance()) {}

GameScene::~GameScene() {
    // Each controller was given a reference to this layer, so they go while all its members still
    // exist. Left to member destruction, they would go in the reverse order, after the members
    // declared below them.
    m_BallControl.reset();
    m_LineControl.reset();
    m_ItemControl.reset();
    m_ShadowControl.reset();
    m_BossControl.reset();
    // A newer layer may already have put itself here in its own `init`, and must then stay.
    if (s_Shared == this) s_Shared = nullptr;
    console::log("~GameScene()");
}

bool GameScene::init() {
    setName("GameScene");
    if (!Layer::init()) return false;
    s_Shared = this;
    if (!initData()) return false;

    initUIGameLayer();
    registerEvent();
    if (isEpicLevel() || isBossLevel()) {
        showEpicLevelAnimate();
    } else {
        gameStart();
    }
    // This comes before `onEnter` pushes the layer; clearing afterwards would drop it from the
    // order again.
    LayerOrderCtrl::getInstance()->clear();
    VoiceControl::shared()->playMusic("wav/game_bgmusic.mp3");
    return true;
}

// The result is false in every case, so a check can log and fail in one statement.
bool GameScene::refuseLevel(const char* reason) {
    Common::Logger::log_error("Level %d cannot start: %s", scene_num, reason);
    return false;
}

bool GameScene::initData() {
    if (!optionRecord() || !playerRecord()) return refuseLevel("the player's records are not loaded");
    // Level numbers start at 1. The range is tested first, so `currentLevel` is asked only about a
    // number within it.
    if (scene_num < 1 || scene_num > kLevelCount || currentLevel().pathName.empty())
        return refuseLevel("it has no record");
    gameModel = optionRecord()->m_ColorBlindState.GetValue() > 0 ? 1 : 0;

    m_BallControl = std::make_unique<BallControl>(*this);
    m_LineControl = std::make_unique<LineControl>(*this);
    m_ShadowControl = std::make_unique<ShadowControl>(*this);
    m_ItemControl = std::make_unique<ItemControl>(*this);
    m_BossControl = std::make_unique<BossControl>(*this);

    // The level is fetched before its record is checked, and the paths are loaded before
    // `startGameInit` sizes the per-path arrays from them.
    m_Level->getLevel();
    if (!checkLevelRecord() || !loadPathData()) return false;
    m_BallFrames.load();
    initMapUI();
    if (isBossLevel()) initBoss();
    startGameInit();
    return true;
}

bool GameScene::checkLevelRecord() const {
    if (m_Level->m_ColorCount < 2) return refuseLevel("it has fewer than two colours");
    if (totalWeight(m_Level->m_ColorRunWeight) == 0) return refuseLevel("no run length has a weight");
    if (m_Level->getBossId(scene_num) > kBossKinds) return refuseLevel("its boss is unknown");
    return true;
}

// The arrays must have their size before colours are loaded path by path. The cannon's list of
// colours draws on what was loaded, and `initBallInGun` draws on that list, so these steps cannot
// change places.
void GameScene::startGameInit() {
    ScoreControl::shared()->init();

    const std::size_t lines = m_LinePoints.size();
    m_LineBalls.resize(lines);
    m_WaveIndex.resize(lines);
    m_WaveBallIndex.resize(lines);
    m_LineEmitted.resize(lines);
    m_FirstBallIndex.resize(lines);
    m_WarningPoints.resize(lines);
    m_WarningStep.resize(lines);
    m_WarningDelay.resize(lines, kWarningPause);
    for (int line = 0; line < getLineCount(); ++line) m_BallControl->loadTotalBallColor(line, 0);

    setFireBallAvailabelColor();
    saveSpeedDownIndex();
    initBallInGun();
}

void GameScene::initUIGameLayer() {
    m_GameLayer = vorla::create<UIGameLayer>();
    // Stages count from 0 and levels from 1, so level 1 is stage 0. `UpdateStageID` takes no
    // argument, so the static is set before it.
    UIGameLayer::m_CurrentStageID = scene_num - 1;
    m_GameLayer->UpdateStageID();
    addChild(m_GameLayer, z::kHud, kHudTag);

    const ArmsData& level = currentLevel();
    m_GameLayer->SetTotalScore(static_cast<int>(level.threeStarScore));
    m_GameLayer->SetTripleStarScore(static_cast<int>(level.oneStarScore),
                                    static_cast<int>(level.twoStarScore),
                                    static_cast<int>(level.threeStarScore));
}

void GameScene::registerEvent() {
    TouchListener listener;
    listener.swallow = true;
    listener.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener.onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener.onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    addTouchListener(std::move(listener));
    addKeyListener([this](KeyCode key) { onKeyReleased(key); });
}

void GameScene::onEnter() {
    Layer::onEnter();
    LayerOrderCtrl::getInstance()->push(this);
}

void GameScene::onExit() {
    Layer::onExit();
    LayerOrderCtrl::getInstance()->remove(this);
}

void GameScene::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) LayerOrderCtrl::getInstance()->sendMsg(KeyPressType::Back);
    if (key == KeyCode::Home) LayerOrderCtrl::getInstance()->sendMsg(KeyPressType::Home);
}

void GameScene::handleBackPress() {
    playClickSound();
    m_GameLayer->handleGamePause();
}
