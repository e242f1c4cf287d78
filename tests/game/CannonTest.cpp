/*
 * Plays the cannon on hand-made levels by sending it touches, and reads the outcome from the
 * shared GameScene. The fixture starts a level and waits until m_CanFire is set; from there
 * Harness taps stand for a whole touch, while the drag tests send Began, Moved and Ended
 * themselves through EventDispatcher. Swaps and shots both depend on m_CanFire, so a second action
 * has to come after reloaded() or it is ignored. Shots are read from m_ShotBalls after a step, and
 * the loaded balls from m_GunBalls, whose first entry leaves next.
 */
#include <algorithm>
#include <functional>

#include "data/Data_PlayerInfo.h"
#include "engine/scene/EventDispatcher.h"
#include "game/FixtureTest.h"
#include "game/GameScene.h"
#include "game/ItemControl.h"

using namespace vorla;

namespace {

/// The cannon of one of the hand-made levels, played from a fresh save with the pictures of the package.
class CannonTest : public FixtureTest {
protected:
    /// Starts the level and waits until its cannon is ready to fire.
    static GameScene& play(const char* file) {
        startLevel(recordOf({file}));
        GameScene& game = *GameScene::shared();
        Harness::stepUntil("a loaded cannon",
                           [&] { return gameState == GameState::Playing && game.m_CanFire; });
        return game;
    }

    // Looked up again at each call, so that it still gives the running scene after a test has
    // started a second level.
    static GameScene& game() { return *GameScene::shared(); }
    static Vec2 cannon() { return Harness::centerOf(*game().getPaotai()); }
    static int colorAt(int index) { return game().m_GunBalls.at(index)->getIndexColor(); }

    static void reloaded() {
        Harness::stepUntil("a reload", [] { return game().m_CanFire; });
    }

    /// Taps a point clear of the cannon, over the open bottom of the screen, and steps a frame.
    static void fireAway() {
        Harness::tap(cannon() + Vec2{0, -200});
        Harness::step();
    }

    /// Every shot that has left the cannon so far, in order.
    static std::vector<BallSprite*> shotsSince(BallList& seen) {
        // Shots are told apart by pointer, so one that is in flight for many frames counts once,
        // and one that has left m_ShotBalls stays in seen. The caller must keep passing the same
        // list, and often enough to meet a shot while it is in flight.
        for (BallSprite* shot : game().m_ShotBalls) {
            if (std::ranges::find(seen, shot, &Handle<BallSprite>::get) == seen.end())
                seen.emplace_back(shot);
        }
        std::vector<BallSprite*> shots;
        for (BallSprite* shot : seen) shots.push_back(shot);
        return shots;
    }
};

TEST_F(CannonTest, ATapOnTheCannonSwapsItsBallsOnceItHasReloaded) {
    play("onepath");
    // The second ball is given a colour of its own, one that the level still offers.
    const auto other =
        std::ranges::find_if(game().m_FireColors, [](int color) { return color != colorAt(0); });
    ASSERT_NE(other, game().m_FireColors.end());
    // With two balls of one colour, a swap would change nothing that can be seen.
    game().m_GunBalls[1]->changeFrameName(*other);
    const int front = colorAt(0);
    const int second = colorAt(1);

    Harness::tap(cannon());
    EXPECT_EQ(colorAt(0), second);
    EXPECT_EQ(colorAt(1), front);

    // While it reloads, neither another tap on it nor one elsewhere does anything.
    Harness::tap(cannon());
    // fireAway steps a frame, so a shot let through by mistake would be in m_ShotBalls by the
    // check below.
    fireAway();
    EXPECT_EQ(colorAt(0), second);
    EXPECT_TRUE(game().m_ShotBalls.empty());

    reloaded();
    Harness::tap(cannon());
    EXPECT_EQ(colorAt(0), front);
    EXPECT_EQ(colorAt(1), second);

    // What leaves the cannon is the ball that the swap has brought to its mouth.
    reloaded();
    fireAway();
    ASSERT_EQ(game().m_ShotBalls.size(), 1u);
    EXPECT_EQ(game().m_ShotBalls[0]->getIndexColor(), front);
    EXPECT_EQ(colorAt(0), second);
}

TEST_F(CannonTest, ATapOnTheCannonWithASpecialShotLoadedPutsItAsideInsteadOfSwapping) {
    play("onepath");
    game().m_ItemControl->activeItem(game().m_LineBalls[0].at(0), BallItemType::Sniper, true);
    Harness::stepUntil("the aim line", [] { return game().getChildByName("directionLine"); });
    ASSERT_EQ(game().getFireType(), PaotaiFireType::Sniper);
    ASSERT_NE(game().getChildByName("sightSprite"), nullptr);
    // The tap has to find the cannon ready, because during a reload it is ignored and the special
    // shot would stay loaded.
    reloaded();
    const int front = colorAt(0);
    const int second = colorAt(1);

    Harness::tap(cannon());
    Harness::step();
    EXPECT_EQ(game().getFireType(), PaotaiFireType::Normal);
    EXPECT_EQ(colorAt(0), front);
    EXPECT_EQ(colorAt(1), second);
    EXPECT_EQ(game().getChildByName("directionLine"), nullptr);
    EXPECT_EQ(game().getChildByName("sightSprite"), nullptr);
}

TEST_F(CannonTest, ShotsComeAQuarterOfASecondApartAndTheMagazineRefillsBeforeItRunsLow) {
    play("onepath");
    BallList seen;
    std::vector<int> shotFrames;
    std::vector<std::size_t> loaded;
    for (int frame = 0; shotFrames.size() < 12; ++frame) {
        // Fails instead of looping for ever if the cannon stops firing; twelve shots 16 frames
        // apart need fewer than 200 frames.
        ASSERT_LT(frame, 10 * Harness::kFramesPerSecond);
        // Taps in every frame. Those that fall into a reload are lost, so the distance between two
        // shots is the reload itself.
        fireAway();
        if (shotsSince(seen).size() > shotFrames.size()) {
            shotFrames.push_back(frame);
            loaded.push_back(game().m_GunBalls.size());
        }
    }
    for (std::size_t shot = 1; shot < shotFrames.size(); ++shot) {
        const int apart = shotFrames[shot] - shotFrames[shot - 1];
        // At 60 frames a second, a quarter of a second is 15 frames; 16 covers a timer that has
        // just missed the fifteenth.
        EXPECT_TRUE(apart == 15 || apart == 16) << "shot " << shot << " came " << apart << " frames after";
    }
    // Counted after each shot. Eight shots take a magazine of ten down to 2; the ninth would leave
    // 1, but nine balls have been added and it leaves 10.
    EXPECT_EQ(loaded, (std::vector<std::size_t>{9, 8, 7, 6, 5, 4, 3, 2, 10, 9, 8, 7}));
}

TEST_F(CannonTest, ARailCannonStaysBetweenItsEndsAndFollowsOnlyADragThatHasBegun) {
    play("rail");
    const Polyline& spots = game().m_CannonSpots;
    const float y = game().getPaotai()->getPositionY();
    const auto x = [] { return game().getPaotai()->getPositionX(); };
    struct Case {
        float touch, x;
    };
    // 100 and 1300 lie beyond the ends and are clamped to them, 700 lies on the rail and is taken
    // as it is, and the last case touches exactly at an end.
    for (const auto& [touch, expected] : {Case{100, spots.front().x}, Case{1300, spots.back().x},
                                          Case{700, 700}, Case{spots.front().x, spots.front().x}}) {
        Harness::tap({touch, 400});
        EXPECT_FLOAT_EQ(x(), expected) << touch;
        EXPECT_FLOAT_EQ(game().getPaotai()->getPositionY(), y);
    }

    // Moves shorter than the threshold, each from the last, never start a drag; a longer one does.
    EventDispatcher& input = *EventDispatcher::getInstance();
    input.dispatchTouch(TouchPhase::Began, {600, 400});
    // Ten moves of 4 add up to 40 units, yet the cannon stays where the first touch put it.
    for (float to = 604; to <= 640; to += 4) {
        input.dispatchTouch(TouchPhase::Moved, {to, 400});
        EXPECT_FLOAT_EQ(x(), 600) << to;
    }
    input.dispatchTouch(TouchPhase::Moved, {650, 400});
    // Far beyond the rail, so a drag is held at the same end as a tap.
    input.dispatchTouch(TouchPhase::Moved, {2000, 400});
    EXPECT_FLOAT_EQ(x(), spots.back().x);
    // Lifting the finger places the cannon once more, here back on the rail at the point of the
    // touch.
    input.dispatchTouch(TouchPhase::Ended, {700, 400});
    EXPECT_FLOAT_EQ(x(), 700);
}

TEST_F(CannonTest, ASlowDragTurnsTheCannonOnlyWhenTheFingerLiftsAndThenFires) {
    play("onepath");
    const float before = game().getPaotai()->getRotation();
    const Vec2 from = cannon() + Vec2{-300, 100};
    EventDispatcher& input = *EventDispatcher::getInstance();
    input.dispatchTouch(TouchPhase::Began, from);
    const float began = game().getPaotai()->getRotation();
    EXPECT_NE(began, before);
    Vec2 at = from;
    for (int move = 0; move < 20; ++move) {
        at += Vec2{4, 0};
        input.dispatchTouch(TouchPhase::Moved, at);
        EXPECT_EQ(game().getPaotai()->getRotation(), began) << move;
    }
    input.dispatchTouch(TouchPhase::Ended, at);
    // The finger has gone 80 units to the right in all, from (-300, 100) to (-220, 100) off the
    // cannon, which raises the aim from about 18 to about 24 degrees above the horizontal.
    EXPECT_NE(game().getPaotai()->getRotation(), began);
    Harness::step();
    EXPECT_EQ(game().m_ShotBalls.size(), 1u);
}

TEST_F(CannonTest, ATapOnAnotherSpotMovesTheCannonThereAndRetiresTheHintForGood) {
    play("spots");
    ASSERT_NE(game().getChildByName("GameBattlescence_arrow"), nullptr);
    const Vec2 spot = game().m_CannonSpots.back();
    // The spots are in the scene's own coordinates, but a tap is given in world coordinates.
    Harness::tap(game().convertToWorldSpace(spot));
    EXPECT_EQ(game().getPaotai()->getPosition(), spot);
    EXPECT_EQ(game().getChildByName("GameBattlescence_arrow"), nullptr);
    EXPECT_EQ(game().getChildByName("GameBattleScence_movehere_text"), nullptr);
    EXPECT_TRUE(game().m_ShotBalls.empty());
    // A fresh object has to load the tip from the save, which shows that it was written and not
    // just kept in memory.
    Data_PlayerInfo saved;
    ASSERT_TRUE(saved.LoadTips("paotai"));
    EXPECT_EQ(saved.m_Tips["paotai"].GetValue(), 1);

    play("spots");
    EXPECT_EQ(game().getChildByName("GameBattlescence_arrow"), nullptr);
}

}  // namespace
