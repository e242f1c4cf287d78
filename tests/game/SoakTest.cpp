/*
 * Plays six layouts in turn with random taps and checks the chains after each step, until the
 * level is over or the frame limit runs out. The taps come from a fixed seed, so a failure
 * repeats; the trace names the layout and the message names the frame.
 */
#include <random>

#include "game/LevelTest.h"

using namespace vorla;

class SoakTest : public LevelTest {
protected:
    // The ASSERT_ macros leave only this function, so the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    static void checkChains() {
        for (const BallList& balls : game().m_LineBalls) {
            int index = 0;
            for (const BallSprite* each : balls) {
                ASSERT_EQ(each->getIndexPosInLine(), index++);
                ASSERT_FALSE(each->m_Removed);
                const Vec2 point = game().m_LinePoints[each->m_Line].at(each->m_PointIndex);
                ASSERT_LT(each->getPosition().distance(point), 5.1f);
            }
        }
    }
};

TEST_F(SoakTest, WildShootingKeepsTheChainsSoundAndEndsTheLevel) {
    struct Layout {
        const char* trailer;
        int boss;
    };
    constexpr Layout kLayouts[] = {
        {kOneSpot, 0},
        {"600,100;720,100;2,0;680,400;1,0;", 0},              // A bridge.
        {"900,250;900,500;400,400;680,400;2,2;", 0},          // A road block and two spots.
        {"300,400;450,400;600,400;750,400;900,400;5,0;", 0},  // A rail.
        {kBossTrailer, 1},
        {kBossTrailer, 2},
    };
    record().waveCount = 4;
    record().colorCount = 3;
    record().itemInterval = 1;
    record().itemWeight.fill(1);

    // One generator serves the six layouts, so adding or moving a layout changes the taps of those
    // after it. The plain remainder keeps the sequence the same with other standard libraries,
    // which a distribution would not.
    std::mt19937 hand(1);
    for (const auto& [trailer, boss] : kLayouts) {
        SCOPED_TRACE(trailer);
        record().bossID = boss;
        writePath(trailer);
        start();
        for (int frame = 0; frame < 15 * 60 * 60 && gameState != GameState::Over; ++frame) {
            // Clear of the pause button, which without a layout file is in the bottom left corner.
            if (frame % 8 == 0)
                tap({static_cast<float>(100 + hand() % 1265), static_cast<float>(hand() % 768)});
            step();
            ASSERT_NO_FATAL_FAILURE(checkChains()) << "in frame " << frame;
        }
        EXPECT_EQ(gameState, GameState::Over);
    }
}
