#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "game/GameState.h"
#include "game/GameplayModel.h"
#include "shell/LayerOrderBase.h"

class BallControl;
class BallPath;
class BossControl;
class ItemControl;
class Level;
class LineControl;
class ShadowControl;
class UIGameLayer;

/// Why balls are removed, which decides what they score.
enum class ClearBallType { Match = 1, Item = 2 };

/// The layer that plays the level `scene_num`, from the opening flash to the result.
///
/// It is the board that its controllers work on, owns them, and calls them in a fixed order each frame
/// according to `gameState`. Each heading below has a source file of its own.
class GameScene : public vorla::Layer, public LayerOrderBase, public GameplayModel {
public:
    /// The scene of a level that cannot start is empty, and leads back to the map.
    static vorla::Scene* createScene();
    /// The newest gameplay layer, or null once that is gone.
    static GameScene* shared() { return s_Shared; }

    GameScene();
    ~GameScene() override;
    /// False, with the reason logged, if the level cannot start.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onKeyReleased(vorla::KeyCode key);
    void handleBackPress() override;
    void handleHomePress() override { handleBackPress(); }

    // Flow

    void showEpicLevelAnimate();
    void gameStart();
    void update(float dt) override;
    void updateCreateBallInLine(float dt);

    /// False if there is nothing to pause.
    static bool gameIntoPauseState();
    static void resumeGame();
    void restartGame();
    void nextLevel();

    // Cannon

    void createBallInGun(vorla::Vec2 position);
    void initBallInGun();
    void setFireBallAvailabelColor();
    void updateFireBallColor(float dt);
    void changePicFireBall(BallSprite* ball, float dt);
    void shiftBullet();
    void shootUpdate(float dt);
    void showShootEffect();
    void gunBeAttack();

    // Touch

    bool onTouchBegan(const vorla::Touch& touch);
    void onTouchMoved(const vorla::Touch& touch);
    void onTouchEnded(const vorla::Touch& touch);
    void horizontalMoveGun(float x);
    void tryFireWhenTouchEnd();

    // Aim

    /// The nearest ball in the line of fire, or null. `aim` is where that line ends.
    BallSprite* getCurrentAimAtBall(vorla::Vec2 origin, float angle, vorla::Vec2& aim) const;
    void updateDirectionLine(float dt);

    // Removal

    /// Takes a run of balls out of its chain and scores it. `removeDestoriedBall` finishes the job.
    BallList destoryball(int first, int last, int line, ClearBallType type, int combo);
    /// Sets off the balls' items, blows them up and empties the list.
    void removeDestoriedBall(BallList& balls);
    /// Both of the above, for a match.
    void clearball(int first, int last, int line, int combo);
    /// Both of the above, for each coloured ball of a path that an item picks.
    void clearByItem(int line, const std::function<bool(const BallSprite&)>& isPicked);
    void handleNeedRemoveBalls();
    void showScoreLabelEffect(int points, int color, vorla::Vec2 position, float delay);
    static std::string getBallName(int color) { return BallSprite::getBallName(color); }

    // Ending

    bool checkGameVictory() const;
    void handleGameVictory();
    bool checkGameDefeat() const;
    void handleGameDefeat();
    bool checkDefeatPushBallOver() const;
    void handleClearWhenGameEnd();
    void gameOver(bool won);

    /// Counts a defeat. Gives the mode of the revive dialog to offer, or 0.
    int checkRebornAvailable();
    void handleRebornSelect(int type);
    void gameReborn();

    // Warnings

    void saveSpeedDownIndex();
    void recordFirstBallIndexAndWarningPoint();
    void updateWarning(float dt);

    // Paths and scenery

    /// False, with the reason logged, if the path file does not make a playable level.
    bool loadPathData();
    void initMapUI();
    void initBoss();
    /// Keeps each bridge cover above the balls that pass under it, and below those that cross it.
    void gaizicontrol();
    /// The index of the point nearest to a position, on whichever path; -1 without paths.
    int findIndexInLine(vorla::Vec2 position) const;

    std::unique_ptr<BallControl> m_BallControl;
    std::unique_ptr<LineControl> m_LineControl;
    std::unique_ptr<ItemControl> m_ItemControl;
    std::unique_ptr<ShadowControl> m_ShadowControl;
    std::unique_ptr<BossControl> m_BossControl;
    BallPath* m_BallPath;
    Level* m_Level;
    UIGameLayer* m_GameLayer = nullptr;  ///< The HUD.
    bool m_Reborn = false;               ///< The player has revived in this level.

private:
    enum class TouchTarget { Cannon = 1, Spot = 2, Elsewhere = 3 };

    /// Seconds before each sweep of warning dots.
    static constexpr float kWarningPause = 2;

    static bool refuseLevel(const char* reason);
    static void returnToMap();
    bool initData();
    bool checkLevelRecord() const;
    void startGameInit();
    void initUIGameLayer();
    void registerEvent();

    void updatePlay(float dt);
    void updateRunOut(float dt);

    vorla::Vec2 pointInCannon(float heightFraction) const;
    void raiseToMouth(BallSprite* ball);
    void playRecoil();
    void fireBall();
    void startReload(float seconds);
    void reload(float dt);

    void pointCannonAt(vorla::Vec2 position);
    void tapCannon();
    void jumpToSpot();

    bool isUnderBridge(const BallSprite& ball) const;
    void showAimNodes();
    void clearAimNodes();
    void fireSpecialShot();
    void transformAround(const BallSprite& aimed);
    void unloadSpecialShot();

    void takeOutOfChain(int first, int last, int line, BallList& taken);
    void scoreRemoval(const BallList& balls, ClearBallType type, int combo);

    void removeAllThrusters();
    void finishLevel(bool won);

    void markRushEnd(int line);
    void markDangerStart(int line);

    bool takeTrailerPoints(int count, Polyline& points);
    bool placeBossTrack(Polyline track);
    void placeRoadBlock(vorla::Vec2 first, vorla::Vec2 second);
    bool takeBridges();
    void showMoveHint();
    void dismissMoveHint();

    void buildCannon();
    void buildHole(const Polyline& path);
    void buildBridge(vorla::Vec2 from, vorla::Vec2 to);

    static inline GameScene* s_Shared = nullptr;

    vorla::Sprite* m_CannonBase = nullptr;

    TouchTarget m_TouchTarget = TouchTarget::Elsewhere;
    vorla::Vec2 m_TouchPos;
    vorla::Vec2 m_SpotTarget;
    bool m_TouchDown = false;
    bool m_Dragging = false;

    std::vector<vorla::Handle<vorla::Node>> m_AimNodes;  ///< The line, the sight, then the decorations.
    PaotaiFireType m_AimType = PaotaiFireType::Normal;   ///< The shot that `m_AimNodes` stand for.

    std::vector<Polyline> m_WarningPoints;  ///< Per path, the dots still to show; the next one is last.
    std::vector<float> m_WarningStep;
    std::vector<float> m_WarningDelay;
};
