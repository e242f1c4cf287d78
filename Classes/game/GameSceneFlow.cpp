/*
 * Takes a level from its opening banner through play to the scene that follows it. The banner's
 * last action calls gameStart, which enters RouteFlash and schedules update; from then on update
 * runs the branch for the current gameState each frame, and updatePlay hands over to the victory
 * or defeat handler when a check succeeds. The state is shared between scenes, so a scene that is
 * no longer s_Shared must not act on it. Pausing keeps the interrupted state in lastState for
 * resumeGame, while restartGame, nextLevel and returnToMap replace the running scene.
 */
#include <algorithm>

#include "common/VisibleRect.h"
#include "common/VoiceControl.h"
#include "data/Data_PlayerInfo.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "game/BallControl.h"
#include "game/BossControl.h"
#include "game/CurrentLevel.h"
#include "game/EffectControl.h"
#include "game/GameScene.h"
#include "game/ItemControl.h"
#include "game/LineControl.h"
#include "game/Placement.h"
#include "game/PlayerRecords.h"
#include "game/ScoreControl.h"
#include "game/ShadowControl.h"
#include "game/UIGameLayer.h"
#include "game/ZOrder.h"
#include "shell/HelloWorld.h"
#include "shell/SceneFlow.h"

using namespace vorla;

namespace {

// Upper limit for one step of play: after a stall of 0.2 s the balls advance by 1/30 s, not by the
// whole gap.
constexpr float kLongestFrame = 1.0f / 30;
constexpr const char* kBannerName = "epicMarskLayer";

// Chapter and level are tested separately, and both must pass: each either needs no unlocking or
// has its unlock item open in the player's record.
bool isUnlocked(Level& levels, int level) {
    Data_PlayerInfo& player = *playerRecord();
    const int chapter = levels.getChapterWithLevel(level);
    return (!levels.checkChapterNeedUnlock(chapter) ||
            player.getUnlockItemOpen(levels.getChapterUnlockID(chapter))) &&
           (!levels.checkLevelNeedUnlock(level) || player.getUnlockItemOpen(levels.getLevelUnlockID(level)));
}

bool shareTheirPictures(Level& levels, int first, int second) {
    return levels.getBossId(first) == levels.getBossId(second) &&
           levels.getMapBgOfLevel(first) == levels.getMapBgOfLevel(second);
}

}  // namespace

void GameScene::showEpicLevelAnimate() {
    LayerColor* mask = LayerColor::create({0, 0, 0, 153});
    mask->setName(kBannerName);
    addChild(mask, z::kHud);

    Sprite* banner = placeSprite(*mask, isBossLevel() ? "gamestart_boss.png" : "gamestart_epic.png",
                                 VisibleRect::center());
    banner->setScale(2.5f);
    banner->setOpacity(0);
    const auto lightUp = [banner] {
        auto* light =
            ParticleSystem::create(isBossLevel() ? "effect_boss_light.plist" : "effect_epic_light.plist");
        pin(*banner, light, {0.5f, 0.677f})->setDuration(ParticleSystem::kEndless);
    };
    const auto finish = [this] {
        removeChildByName(kBannerName);
        gameStart();
    };
    // The banner pops in over 0.448 s, holds for 1.28 s with its light, and shrinks in 0.176 s.
    // The finish call has to stay last, since it removes the mask that holds the banner and starts
    // play.
    banner->runAction(act::sequence(act::fadeIn(0.128f), act::scaleTo(0.192f, 1), act::scaleTo(0.064f, 1.1f),
                                    act::scaleTo(0.064f, 1), act::call(lightUp), act::delay(1.28f),
                                    act::scaleTo(0.048f, 1.1f), act::scaleTo(0.128f, 0), act::call(finish)));
}

void GameScene::gameStart() {
    m_GameLayer->showGameUIAnimate();
    if (isBossLevel()) m_BossControl->bossStartAction();
    EffectControl::shared()->setShanguangPoint();
    gameState = GameState::RouteFlash;
    scheduleUpdate();
}

void GameScene::update(float dt) {
    // The paths and the state are the newest level's, even while this one waits to be replaced.
    if (s_Shared != this) return;
    dt = std::min(dt, kLongestFrame);

    // These three stand before the switch, so they go on in states where the chains stand still,
    // Paused included.
    changePicFireBall(m_GunBalls[0], dt);
    changePicFireBall(m_GunBalls[1], dt);
    m_BallControl->updateCrushBall(dt);

    switch (gameState) {
        case GameState::RouteFlash:
            if (EffectControl::shared()->handleShanguangPointEffect(dt)) gameState = GameState::Playing;
            break;
        case GameState::Playing: updatePlay(dt); break;
        case GameState::WinTally:
            if (ScoreControl::shared()->handleGetScoreInLine(dt)) finishLevel(true);
            break;
        case GameState::BossDying:
            m_BossControl->update(dt);
            if (m_BossControl->getBossState() == BossState::Absent) finishLevel(true);
            break;
        case GameState::RunOut: updateRunOut(dt); break;
        default: break;
    }
}

void GameScene::updatePlay(float dt) {
    updateCreateBallInLine(dt);
    // Queued removals come before the two checks, so balls cleared now already count for victory.
    // Either return ends the frame before anything moves or TimeLong grows.
    handleNeedRemoveBalls();
    if (checkGameVictory()) return handleGameVictory();
    if (checkGameDefeat() && !m_ItemControl->m_RebornOn) return handleGameDefeat();

    m_LineControl->update(dt);
    m_BallControl->update(dt);
    updateDirectionLine(dt);
    m_ItemControl->update(dt);
    TimeLong += dt;
    if (isBossLevel()) m_BossControl->update(dt);
    updateFireBallColor(dt);
    if (!m_ItemControl->m_RebornOn) shootUpdate(dt);
    m_BallControl->Collision(dt);
    gaizicontrol();
    m_ShadowControl->update(dt);
    // Must run before updateWarning, which shows the dots that this call collects.
    recordFirstBallIndexAndWarningPoint();
    updateWarning(dt);
}

void GameScene::updateRunOut(float dt) {
    m_LineControl->update(dt);
    gaizicontrol();
    m_ShadowControl->update(dt);
    if (checkDefeatPushBallOver()) finishLevel(false);
}

void GameScene::updateCreateBallInLine(float /*dt*/) {
    for (int line = 0; line < getLineCount(); ++line) {
        // With three waves, indexes 0 to 2 still start balls and index 3 marks the line as
        // emitted. A boss level never takes the other branch here, so its supply does not end with
        // the record.
        if (m_WaveIndex[line] < std::ssize(m_Level->m_WaveBallCount[line]) || isBossLevel()) {
            m_BallControl->startRollBall(line);
        } else {
            m_LineEmitted[line] = true;
        }
    }
}

bool GameScene::gameIntoPauseState() {
    if (gameState != GameState::RouteFlash && gameState != GameState::Playing) return false;
    // Under the banner the state is still the previous level's.
    if (s_Shared && s_Shared->getChildByName(kBannerName)) return false;
    // Reached only from RouteFlash or Playing, so a second pause request cannot overwrite
    // lastState with Paused.
    lastState = std::exchange(gameState, GameState::Paused);
    return true;
}

void GameScene::resumeGame() {
    gameState = lastState;
    VoiceControl::shared()->resumeMusic();
    VoiceControl::shared()->resumeAllEffects();
}

void GameScene::restartGame() {
    m_GameLayer->clearData();
    // The relay shows its bar before this scene goes, and no ball may move once its path is gone.
    unscheduleUpdate();
    m_LinePoints.clear();
    Director::getInstance()->replaceScene(HelloWorld::createScene());
}

void GameScene::nextLevel() {
    // The exchange yields the level just finished. On the last level the number stays at
    // kLevelCount, so both numbers are equal and, if it is unlocked, the same level is started
    // again.
    const int finished = std::exchange(scene_num, std::min(scene_num + 1, kLevelCount));
    Director& director = *Director::getInstance();
    if (!isUnlocked(*m_Level, scene_num)) {
        returnToMap();
    } else if (shareTheirPictures(*m_Level, finished, scene_num)) {
        director.replaceScene(HelloWorld::createScene());
    } else {
        Scene* transfer = GoToGameScene(scene_num);
        // The transfer chooses what to load by the name of the scene that it replaces.
        director.getRunningScene()->setName("UIMapScene");
        director.replaceScene(transfer);
    }
}

void GameScene::returnToMap() {
    Director::getInstance()->replaceScene(GoToMapScene());
    VoiceControl::shared()->playMusic("wav/newbg.mp3");
}
