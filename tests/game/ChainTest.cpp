/*
 * Checks the ball chain of a level: how shots go in, matches and combos, items, the arrival of
 * waves, scoring and pace. A chain is written as letters from the front ball to the rear, with o
 * for the thruster that closes a wave, and chain() reads it back in the same form. Changes to
 * record() and to the path file have to come before start() or startWith(), which bring up the
 * level with them. Game time then moves in steps, and a pending match or an activated item shows
 * its effect after a step.
 */
#include "engine/io/FileUtils.h"
#include "game/BallControl.h"
#include "game/BallPath.h"
#include "game/ItemControl.h"
#include "game/LevelTest.h"
#include "game/PlayerRecords.h"
#include "game/ScoreControl.h"
#include "game/UIGameLayer.h"

using namespace vorla;

class ChainTest : public LevelTest {
protected:
    // True means that the ball at this index is part of a match, which stays pending until a later
    // step removes it. The bounds found are dropped, as the tests look at the chain instead.
    static bool scan(int index) {
        int first = 0;
        int last = 0;
        return game().m_BallControl->checkForRemove(0, index, ball(index)->getIndexColor(), first, last, 0);
    }

    // Activates the item directly, without a match that takes its ball. The step lets the effect
    // reach the chain before the caller looks.
    static void setOff(BallItemType item, int index = 0) {
        game().m_ItemControl->activeItem(ball(index), item, true);
        step();
    }

    // Measures along x alone, so it holds only while the front ball is on a straight, level
    // stretch. Going right counts as positive, and a chain that rolls back gives a negative way.
    static float wayInOneSecond() {
        const float before = ball(0)->getPositionX();
        step(60);
        return ball(0)->getPositionX() - before;
    }
};

TEST_F(ChainTest, AShotGoesInOnTheSideThatItHitsAndTheChainMakesRoom) {
    for (const bool ahead : {true, false}) {
        // G has R before it and Y behind it, so the blue shot makes no match on either side and
        // stays in the chain.
        startWith("BRYRYRGYRo");
        shoot('B', 6, ahead);
        ASSERT_EQ(chain(), ahead ? "BRYRYRBGYRo" : "BRYRYRGBYRo");
        // Eleven balls now, so ten distances; a ball pushed in without making room would show as
        // one that is too short.
        for (int index = 0; index < 10; ++index) {
            EXPECT_NEAR(ball(index)->getPositionX() - ball(index + 1)->getPositionX(), kBallSpacing, 1)
                << index;
        }
    }
}

TEST_F(ChainTest, AMatchPullsTheFrontBackIntoAComboWhichTheNextLevelDoesNotInherit) {
    // The shot makes RRR of the two reds. Once they are gone, YY in front and Y behind close up
    // into a second match, and then B meets G and the combo ends.
    startWith("BGBYYRRYGBo");
    shoot('R', 6, true);
    step(120);
    EXPECT_EQ(chain(), "BGBGBo");
    // Three balls at 10 each for the first match, and three at 20 each for the one that follows in
    // the combo: 90.
    EXPECT_EQ(ScoreControl::shared()->getScore(), 3 * 10 + 3 * 20);
    EXPECT_EQ(ScoreControl::shared()->getCombo(), 1);

    // ScoreControl is shared and outlives the level, so its counts have to be cleared by the start
    // of the next one.
    start();
    EXPECT_EQ(ScoreControl::shared()->getScore(), 0);
    EXPECT_EQ(ScoreControl::shared()->getCombo(), 0);
}

TEST_F(ChainTest, APendingMatchFollowsItsBallsAndOutlivesOtherScans) {
    startWith("BGRRRYBGGGYo");
    ASSERT_TRUE(scan(3));
    // Y stands alone. This failed scan must leave the pending match of the reds as it is.
    ASSERT_FALSE(scan(5));
    ASSERT_TRUE(scan(8));
    // Taking the front ball moves both pending matches down by one index, from 2 to 4 and 7 to 9
    // to 1 to 3 and 6 to 8. Removal by the old indices would take the wrong balls.
    game().clearball(0, 0, 0, 0);
    step();
    EXPECT_EQ(chain(), "GYBYo");
    // Two matches of three at 10 points a ball; the ball taken by clearball adds nothing.
    EXPECT_EQ(ScoreControl::shared()->getScore(), 60);
}

TEST_F(ChainTest, AGlidingShotTakesThePlaceOfATargetThatIsRemoved) {
    startWith("BRYRYRGYRo");
    // 4 is the colour that chain() writes as B.
    game().m_GunBalls[0]->changeFrameName(4);
    tap(ball(6)->getPosition());
    // Stops in the first frame in which the shot glides towards its place, while its target can
    // still be taken away.
    for (int frame = 0; frame < 40 && game().m_ShoveRecords.empty(); ++frame) step();
    ASSERT_EQ(game().m_ShoveRecords.size(), 1u);
    // Removes the very ball that the shot is gliding to. The shot has to end up at index 6, and
    // its record must go, as it refers to a ball that has left the chain.
    game().clearball(6, 6, 0, 0);
    EXPECT_EQ(chain(), "BRYRYRBYRo");
    EXPECT_TRUE(game().m_ShoveRecords.empty());
}

TEST_F(ChainTest, AWaveThatIsCaughtUpWithLosesItsThruster) {
    // Two waves with no gap between them, so the second has caught up with the first from the
    // start.
    startWith("RYoGBo");
    EXPECT_EQ(chain(), "RYGBo");
    // The front balls came with wave 0 and take over the number of the wave that has joined them.
    EXPECT_EQ(ball(0)->m_Wave, 1);
}

TEST_F(ChainTest, TimedItemsChangeThePaceForAWhile) {
    struct Case {
        BallItemType item;
        float speed;
    };
    for (const auto& [item, speed] :
         {Case{BallItemType::Slow, 33}, Case{BallItemType::Stop, 0}, Case{BallItemType::Rollback, -100}}) {
        startWith("RYGBo");
        game().setNewPlayerGuide(false);
        game().m_ItemControl->activeItem(ball(0), item, true);
        // Half a second for the speed to settle before it is measured.
        step(30);
        EXPECT_NEAR(wayInOneSecond(), speed, 1);
        // By now 270 frames, or 4.5 seconds, have passed since the item was set off, and the usual
        // 66 units a second must be back.
        step(180);
        EXPECT_NEAR(wayInOneSecond(), 66, 1);
    }
}

TEST_F(ChainTest, SpecialShotsActOnTheAimedBall) {
    struct Case {
        BallItemType item;
        const char* left;
    };
    // The aimed ball is the G at index 6. Sniper takes it alone, SameColor takes the G at index 0
    // as well, and Transform paints it and two balls on either side, indices 4 to 8, without
    // setting off a match.
    for (const auto& [item, left] :
         {Case{BallItemType::Sniper, "GRBYRYBRYo"}, Case{BallItemType::SameColor, "RBYRYBRYo"},
          Case{BallItemType::Transform, "GRBYGGGGGYo"}}) {
        startWith("GRBYRYGBRYo");
        setOff(item);
        tap(ball(6)->getPosition());
        step();
        EXPECT_EQ(chain(), left);
        EXPECT_EQ(game().getFireType(), PaotaiFireType::Normal);
    }
}

TEST_F(ChainTest, ABombTakesTheBallsAroundItButNoThruster) {
    // The blank is a gap and has no index, so index 4 is the second G. The gap keeps the first two
    // balls out of the blast, and R, Y, G and B go for 50 points each.
    startWith("GB RYGBo");
    setOff(BallItemType::Bomb, 4);
    EXPECT_EQ(chain(), "GBo");
    EXPECT_EQ(ScoreControl::shared()->getScore(), 4 * 50);
}

TEST_F(ChainTest, ABallDueLeftCanBeAimedAtFromEitherSideOfTheWrap) {
    startWith("Ro");
    // Both angles are 0.01 off the direction to the ball, which is about 2 units at a distance of
    // 200. As plain numbers they are almost a full turn apart, so a comparison that does not wrap
    // would miss on one side.
    for (const float angle : {kPi - 0.01f, -kPi + 0.01f}) {
        Vec2 aim;
        EXPECT_EQ(game().getCurrentAimAtBall(ball(0)->getPosition() + Vec2{200, 0}, angle, aim), ball(0));
    }
}

TEST_F(ChainTest, AWalkThatRunsOutEndsAtTheEndOfThePath) {
    startWith("Ro");
    // 9999 is more than the path has left in either direction. Before a ball means towards the end
    // of the path, behind it towards the start.
    EXPECT_EQ(game().m_BallControl->getPointBeforeBall(ball(0), 9999), game().m_LinePoints[0].back());
    EXPECT_EQ(game().m_BallControl->getPointBehindBall(ball(0), 9999), game().m_LinePoints[0].front());
}

TEST_F(ChainTest, ABallThatReachesTheLastPointKeepsFacingAlongThePath) {
    startWith("RYo");
    game().handleGameDefeat();
    ASSERT_TRUE(runUntil(GameState::Over));
    // At the last point there is no next one to face, so the direction has to come from the
    // stretch behind it.
    ASSERT_EQ(ball(0)->m_PointIndex, std::ssize(game().m_LinePoints[0]) - 1);
    // As everywhere on the last stretch, which runs to the left.
    EXPECT_NEAR(ball(0)->getRotation(), 90, 0.01);
}

TEST_F(ChainTest, EveryOneOfManyWavesComesOutAndRushesIn) {
    // Two coloured balls and a thruster to a wave, to get through sixty waves quickly.
    record().waveCount = 60;
    record().ballsPerWave = 1;
    start();
    int fastest = 0;
    // Five minutes of game time at most; winning ends the loop earlier.
    for (int frame = 0; frame < 5 * 60 * 60 && gameState == GameState::Playing; ++frame) {
        step();
        const BallList& chain = game().m_LineBalls[0];
        for (const BallSprite* each : chain) {
            // Looks at the last five waves only, since the question is whether late ones still
            // rush in like the first.
            if (each->m_Wave >= 55) fastest = std::max(fastest, each->getCurrentSpeed());
        }
        // Taking each wave once it is out lets the next come at once.
        if (!chain.empty() && chain.back()->m_IsThruster && chain.back()->m_PointIndex > 500)
            game().clearball(0, static_cast<int>(chain.size()) - 1, 0, 0);
    }
    EXPECT_EQ(game().m_WaveIndex[0], 60);
    EXPECT_GT(fastest, 500);
    EXPECT_EQ(gameState, GameState::WinTally);
}

TEST_F(ChainTest, APendingMatchTakesOnlyThoseOfItsBallsThatAreStillThere) {
    struct Case {
        const char* meanwhile;
        int first, last;  ///< Cleared between the scan and the removal.
        const char* left;
    };
    // The reds at 2 to 4 are pending. Without the front they are still found one index lower; with
    // one of them gone the other two go all the same, though two make no match; with none left,
    // the B that remains must not be touched. The three greens were never scanned and stay.
    for (const auto& [meanwhile, first, last, left] : {
             Case{"the front goes", 0, 0, "GYBGGGYo"},
             Case{"part of the match goes", 4, 5, "BGBGGGYo"},
             Case{"all but the front goes", 1, 11, "B"},
         }) {
        SCOPED_TRACE(meanwhile);
        startWith("BGRRRYBGGGYo");
        ASSERT_TRUE(scan(3));
        game().clearball(first, last, 0, 0);
        step();
        EXPECT_EQ(chain(), left);
    }
}

TEST_F(ChainTest, ShadowsFollowTheirBallsAndSlipUnderABridgeWithThem) {
    writePath("600,100;720,100;2,0;680,400;1,0;");
    startWith("RYGBRYGBRYo");
    game().setNewPlayerGuide(false);
    const int bridge = game().m_BridgeIndex.at(0);
    // Finds a shadow by its place, exactly 6 left of and 6 below its ball, as the scene's children
    // carry nothing else here to tell it by.
    const auto shadowOf = [](const BallSprite& ball) -> const Node* {
        for (const Node* child : game().getChildren()) {
            if (child != &ball && child->getPosition() == ball.getPosition() - Vec2{6, 6}) return child;
        }
        return nullptr;
    };
    int near = 0;
    for (int frame = 0; frame < 120; frame += 30) {
        step(30);
        for (const BallSprite* each : game().m_LineBalls[0]) {
            const Node* shadow = shadowOf(*each);
            if (each->m_IsThruster) {
                EXPECT_EQ(shadow, nullptr);
                continue;
            }
            ASSERT_NE(shadow, nullptr) << each->getIndexPosInLine();
            // Counted in path points: from 40 before the start of the bridge to 100 after it.
            const bool isNear = each->m_PointIndex >= bridge - 40 && each->m_PointIndex <= bridge + 100;
            near += isNear;
            // Near the bridge a shadow lies directly beneath its own ball, so that it goes under
            // the cover too; elsewhere shadows share one layer.
            EXPECT_EQ(shadow->getLocalZOrder(), isNear ? each->getLocalZOrder() - 1 : 100);
        }
    }
    // Without a ball near the bridge, the loop would have passed with half of the rule unchecked.
    EXPECT_GT(near, 0);
}

TEST_F(ChainTest, EachWaveComesOutInRunsOfItsOwnColourAndTheCannonIsToldWhatIsStillToCome) {
    // The same path twice, for a level with two.
    writePath("");
    // Written without a trailer, so that the text can be repeated as it is. The copy then loses
    // its line end, to take the trailer on the same line.
    const std::string line = FileUtils::getInstance()->getStringFromFile(m_Folder + "path.txt");
    ASSERT_TRUE(FileUtils::writeFile(m_Folder + "shuang.txt",
                                     line + line.substr(0, line.size() - 1) + kOneSpot + "\n"));
    writePath(kOneSpot);
    record().waveCount = 2;
    // The place in the list gives the length of a run: only the third has a weight, so runs are of
    // three.
    record().colorRunWeight = {0, 0, 5};

    for (const int paths : {1, 2}) {
        SCOPED_TRACE(testing::Message() << paths << " paths");
        record().pathName = paths == 2 ? "shuang" : "path";
        record().ballsPerWave = 9 * paths;  // And one more on each path.
        start();
        // What the game foretold before a step. It can be checked only afterwards, when the
        // colours of the whole wave are known.
        struct Moment {
            std::vector<int> wave, emitted;
            std::vector<int> coming;
        };
        std::vector<Moment> moments;
        // Per path and wave, the colours as they came out, thrusters as 0.
        std::vector<std::vector<std::vector<int>>> waves(paths, std::vector<std::vector<int>>(2));
        std::vector<Handle<BallSprite>> tails(paths);
        // Runs until both waves have come out on each path.
        while (std::ranges::any_of(game().m_WaveIndex, [](int wave) { return wave < 2; })) {
            ASSERT_EQ(gameState, GameState::Playing);
            moments.push_back(
                {game().m_WaveIndex, game().m_WaveBallIndex, game().m_BallControl->getWillAppearColor()});
            step();
            for (int path = 0; path < paths; ++path) {
                BallSprite* last = game().m_LineBalls[path].back();
                // A ball that comes out goes to the rear, so a new last ball is one that has just
                // appeared.
                if (last == tails[path].get()) continue;
                tails[path] = last;
                waves[path].at(last->m_Wave).push_back(last->getIndexColor());
            }
        }

        for (const auto& path : waves) {
            for (const std::vector<int>& wave : path) {
                // Nine balls and one more, then the thruster.
                ASSERT_EQ(wave.size(), 11u);
                EXPECT_EQ(wave.back(), 0);
                // Runs of three, the last one cut short by the end of the wave; each run has another colour
                // than the run before it.
                std::vector<int> runs{1};
                for (std::size_t ball = 1; ball < 10; ++ball) {
                    EXPECT_NE(wave[ball], 0);
                    if (wave[ball] == wave[ball - 1]) {
                        ++runs.back();
                    } else {
                        runs.push_back(1);
                    }
                }
                EXPECT_EQ(runs, (std::vector<int>{3, 3, 3, 1})) << testing::PrintToString(wave);
            }
        }
        for (const auto& [wave, emitted, coming] : moments) {
            // Path 0 first, each colour once and no more than the level has. A wave's colours are drawn
            // when its first ball is due.
            std::vector<int> expected;
            for (int path = 0; path < paths; ++path) {
                // Wave 0 is left in even before its first ball, as its colours are already drawn
                // by then; a later wave counts only from its first ball on.
                if (wave[path] >= 2 || (wave[path] > 0 && emitted[path] == 0)) continue;
                // If a wave is 1112223331 and four balls are out, the rest reads 223331 and gives
                // 2, 3, 1.
                for (int ball = emitted[path]; ball < 10 && expected.size() < 4; ++ball) {
                    const int color = waves[path][wave[path]][ball];
                    if (std::ranges::count(expected, color) == 0) expected.push_back(color);
                }
            }
            EXPECT_EQ(coming, expected) << "waves " << testing::PrintToString(wave) << " after "
                                        << testing::PrintToString(emitted) << " balls";
        }
    }
}

TEST_F(ChainTest, TheCannonShowsOnlyColoursThatAreComingOrStillOnTheBoard) {
    record().waveCount = 2;
    record().ballsPerWave = 1;         // Two balls.
    record().colorRunWeight = {0, 5};  // A wave is a single run.
    start();
    const auto coming = [] { return game().m_BallControl->getWillAppearColor(); };
    // Puts the lowest colour that is not in the list on both visible balls, for {1, 2} that is 3,
    // and steps so that the game can replace it.
    const auto loadOther = [](const std::vector<int>& colors) {
        int other = 1;
        while (std::ranges::count(colors, other) > 0) ++other;
        for (int shown = 0; shown < 2; ++shown) game().m_GunBalls[shown]->changeFrameName(other);
        step();
    };
    const auto shown = [] {
        return std::vector<int>{game().m_GunBalls[0]->getIndexColor(), game().m_GunBalls[1]->getIndexColor()};
    };

    ASSERT_EQ(coming().size(), 1u);
    const int first = coming()[0];
    loadOther({first});
    EXPECT_EQ(shown(), (std::vector<int>{first, first}));

    // Between two waves nothing is to come, and the board alone decides.
    for (int frame = 0; frame < 60 * 60 && game().m_WaveIndex[0] == 0; ++frame) step();
    ASSERT_EQ(game().m_WaveBallIndex[0], 0);
    EXPECT_TRUE(coming().empty());
    EXPECT_EQ(game().m_FireColors, (std::vector<int>{first}));
    loadOther({first});
    EXPECT_EQ(shown(), (std::vector<int>{first, first}));

    for (int frame = 0; frame < 60 * 60 && game().m_WaveBallIndex[0] == 0; ++frame) step();
    ASSERT_EQ(coming().size(), 1u);
    const int second = coming()[0];
    // What is to come stands first, then what is only on the board, without repeats: {3, 2} if the
    // second wave is 3 and the first was 2, but {3} if both are 3.
    std::vector<int> offered{second};
    if (second != first) offered.push_back(first);
    EXPECT_EQ(game().m_FireColors, offered);
    loadOther(offered);
    // Either colour will do when two are on offer, so only membership is checked.
    for (const int color : shown()) EXPECT_EQ(std::ranges::count(offered, color), 1) << color;
}

TEST_F(ChainTest, ABossChainNeverEndsAndTheCannonMayOfferEveryColour) {
    record().bossID = 1;
    record().ballsPerWave = 5;
    writePath(kBossTrailer);
    start();
    // Before the first ball, the board has nothing to add.
    EXPECT_EQ(game().m_FireColors, (std::vector<int>{1, 2, 3, 4}));
    // On another level a wave of five balls and one more would be closed by a thruster after the
    // sixth, so twelve balls are enough to show that none comes.
    for (int frame = 0; frame < 60 * 60 && game().m_LineBalls[0].size() < 12; ++frame) step();
    ASSERT_GE(game().m_LineBalls[0].size(), 12u);
    EXPECT_EQ(chain().find('o'), std::string::npos) << chain();
}

TEST_F(ChainTest, ARemovalScoresByWhatMadeItAndTheHudCountsTheSame) {
    struct Case {
        const char* what;
        int boss;
        int last;
        ClearBallType type;
        int combo;
        int points, combos;
    };
    // A match gives 10 a ball and an item 50. Four balls in a combo of 2 make 4 * 10 * 2 = 80, but
    // raise the count of combos by one only. Two balls are no match and earn nothing, and a boss
    // level gives no points though it still counts the combo.
    for (const auto& [what, boss, last, type, combo, points, combos] : {
             Case{"a match of three", 0, 2, ClearBallType::Match, 0, 30, 0},
             Case{"a match of four in a combo", 0, 3, ClearBallType::Match, 2, 80, 1},
             Case{"a run of two", 0, 1, ClearBallType::Match, 1, 0, 0},
             Case{"two balls to an item", 0, 1, ClearBallType::Item, 0, 100, 0},
             Case{"a match on a boss level", 1, 2, ClearBallType::Match, 1, 0, 1},
             Case{"an item on a boss level", 1, 1, ClearBallType::Item, 0, 0, 0},
         }) {
        SCOPED_TRACE(what);
        record().bossID = boss;
        writePath(boss ? kBossTrailer : kOneSpot);
        startWith("RRRRYGo");
        const int before = game().m_GameLayer->getCurrentScore();
        // Called by hand in place of a scan and its pending match, so that the type and the combo
        // can be chosen freely.
        BallList removed = game().destoryball(0, last, 0, type, combo);
        game().removeDestoriedBall(removed);
        step(60);
        // The balls from 0 to last are gone: with last at 3, "YGo" is left.
        EXPECT_EQ(chain(), std::string("RRRRYGo").substr(last + 1));
        EXPECT_EQ(ScoreControl::shared()->getScore(), points);
        EXPECT_EQ(ScoreControl::shared()->getCombo(), combos);
        EXPECT_EQ(game().m_GameLayer->getCurrentScore() - before, points);
    }
}

TEST_F(ChainTest, TheSettledScoreEarnsEveryStarThatItReachesWithFiftyForEachCombo) {
    struct Case {
        int points, combos;
        int stars;
    };
    // The stars are at 100, 200 and 5000.
    for (const auto& [points, combos, stars] : {Case{99, 0, 0}, Case{100, 0, 1}, Case{199, 0, 1},
                                                Case{150, 1, 2}, Case{4900, 2, 3}, Case{4899, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << points << " points and " << combos << " combos");
        start();
        ScoreControl& score = *ScoreControl::shared();
        score.addTotalScore(points);
        // The HUD keeps a count of its own and has to be given the same points.
        game().m_GameLayer->AddScore(points);
        for (int combo = 0; combo < combos; ++combo) score.addComb();
        score.setTotalscore();
        EXPECT_EQ(score.getCurrentGetStar(), stars);
        EXPECT_EQ(game().m_GameLayer->getCurrentScore(), points + 50 * combos);
        // Settling hands the total over and leaves the running score empty.
        EXPECT_EQ(score.getScore(), 0);
    }
}

TEST_F(ChainTest, ItemBallsComeAtTheLevelsPaceOnVisibleColouredBallsAndWearOffAfterTwentySeconds) {
    struct Marked {
        Handle<BallSprite> ball;
        int frame;
        int cleared = -1;
    };
    // Plays for some seconds and lists the balls that were given an item, with the frame in which
    // each was first seen. cleared stays at -1 for a ball that still has its item at the end.
    const auto watch = [](int seconds) {
        std::vector<Marked> marked;
        for (int frame = 0; frame < seconds * 60 && gameState == GameState::Playing; ++frame) {
            step();
            for (BallSprite* each : game().m_LineBalls[0]) {
                if (each->m_ItemType == BallItemType::None ||
                    std::ranges::any_of(marked, [&](const Marked& seen) { return seen.ball == each; }))
                    continue;
                EXPECT_FALSE(each->m_IsThruster) << frame;
                // Balls enter at point 400, so one past 450 has come some way in.
                EXPECT_GT(each->m_PointIndex, 450) << frame;
                marked.push_back({each, frame});
            }
            // Goes through the list and not the chain, so a ball that has left the chain meanwhile
            // is still followed.
            for (Marked& each : marked) {
                if (each.cleared < 0 && each.ball->m_ItemType == BallItemType::None) each.cleared = frame;
            }
        }
        return marked;
    };
    record().itemWeight.fill(1);
    record().waveCount = 3;

    record().itemInterval = 3;
    start();
    // The first item is due after 13 seconds and wears off after 33, which 36 seconds cover.
    std::vector<Marked> marked = watch(36);
    ASSERT_EQ(gameState, GameState::Playing);
    // Ten seconds of grace, then one every interval.
    ASSERT_GE(marked.size(), 3u);
    EXPECT_NEAR(marked[0].frame, 13 * 60, 2);
    EXPECT_NEAR(marked[1].frame - marked[0].frame, 3 * 60, 2);
    EXPECT_NEAR(marked[2].frame - marked[1].frame, 3 * 60, 2);
    EXPECT_NEAR(marked[0].cleared - marked[0].frame, 20 * 60, 2);

    // With one every frame, the picks soon run into thrusters, and on a boss level, whose chain never
    // ends, into balls that are still coming in.
    record().itemInterval = 0;
    start();
    EXPECT_GT(watch(30).size(), 30u);
    markTipSeen("boss");  // Else the chain would wait for a first hit.
    record().bossID = 1;
    writePath(kBossTrailer);
    start();
    EXPECT_GT(watch(30).size(), 30u);
}

TEST_F(ChainTest, AMatchThatTakesAnItemBallSetsOffItsItem) {
    startWith("YRRGBo");
    // The item sits on a ball that the shot does not hit, but that goes with the match.
    ball(1)->m_ItemType = BallItemType::Sniper;
    shoot('R', 2, false);
    EXPECT_EQ(chain(), "YGBo");
    EXPECT_EQ(game().getFireType(), PaotaiFireType::Sniper);
    EXPECT_NE(game().getChildByName("directionLine"), nullptr);
}

TEST_F(ChainTest, ASpecialShotNeedsABallInItsLineOfFireAndCostsNeitherABallNorAReload) {
    struct Case {
        const char* what;
        const char* trailer;
        bool atBall;
        bool hits;
    };
    for (const auto& [what, trailer, atBall, hits] : {
             Case{"at a ball", kOneSpot, true, true},
             Case{"at nothing", kOneSpot, false, false},
             Case{"at a ball behind the road block", "600,200;800,200;680,400;1,2;", true, false},
         }) {
        SCOPED_TRACE(what);
        writePath(trailer);
        startWith("GRBYRYGBRYo");
        setOff(BallItemType::Sniper);
        step(30);
        // Kept to compare by identity: a reload that brought another ball of the same colour would
        // be noticed too.
        const BallSprite* loaded = game().m_GunBalls[0];
        ASSERT_TRUE(game().m_CanFire);
        // The ball is straight above the cannon, and the road block between them.
        const Vec2 target = ball(6)->getPosition();
        // A point at the bottom edge, straight below the ball, sends the line of fire away from
        // the chain.
        tap(atBall ? target : Vec2{target.x, 0});
        step();
        EXPECT_EQ(chain(), hits ? "GRBYRYBRYo" : "GRBYRYGBRYo");
        // A miss leaves the special shot loaded, so it can be tried again.
        EXPECT_EQ(game().getFireType(), hits ? PaotaiFireType::Normal : PaotaiFireType::Sniper);
        EXPECT_EQ(game().m_GunBalls[0], loaded);
        EXPECT_TRUE(game().m_CanFire);
        EXPECT_TRUE(game().m_ShotBalls.empty());
    }
}

TEST_F(ChainTest, AfterAMatchOnlyTheRearPartIsPushedAndTheFrontWaitsForIt) {
    startWith("BGRRYGBo");
    game().setNewPlayerGuide(false);
    // The third red takes the match out of the middle. G and Y then face each other across the
    // gap, and as their colours differ the front is not pulled back.
    shoot('R', 2, false);
    ASSERT_EQ(chain(), "BGYGBo");
    step(60);
    // The front part has coasted to a stop; the rear part comes on.
    const float front = ball(0)->getPositionX();
    const float rear = ball(2)->getPositionX();
    step(30);
    EXPECT_EQ(ball(0)->getPositionX(), front);
    // At 66 units a second, 30 frames make 33 units, so 25 leaves some slack.
    EXPECT_GT(ball(2)->getPositionX(), rear + 25);

    step(4 * 60);
    EXPECT_EQ(chain(), "BGYGBo");
    for (int index = 0; index < 5; ++index) {
        // Taken along the path, since x would be wrong once the chain has gone round a bend.
        const float apart =
            game().m_BallPath->calDistance(0, ball(index)->m_PointIndex, ball(index + 1)->m_PointIndex);
        EXPECT_NEAR(apart, kBallSpacing, 5) << index;
        // The parts have joined again: every ball reports the same value as the thruster at the
        // rear.
        EXPECT_EQ(ball(index)->getWhichduan(), ball(5)->getWhichduan()) << index;
    }
    EXPECT_EQ(ball(0)->getCurrentSpeed(), 66);
}

TEST_F(ChainTest, ABallUnderABridgeCanBeNeitherHitNorAimedAt) {
    constexpr const char* kChain = "RYGBRYGBRYo";
    for (const bool bridge : {false, true}) {
        SCOPED_TRACE(bridge ? "under a bridge" : "in the open");
        // The cover spans x = 600 to 720 of the top row, where the eighth ball is.
        writePath(bridge ? "600,100;720,100;2,0;680,400;1,0;" : kOneSpot);

        startWith(kChain);
        // In the open the shot settles beside the ball of its own colour; two blues are no match,
        // so the longer chain stays to be read.
        shoot('B', 7, true);
        EXPECT_EQ(chain(), bridge ? kChain : "RYGBRYGBBRYo");
        // Holds in both cases: a shot that finds nothing to hit under the bridge must have left
        // the board, too.
        EXPECT_TRUE(game().m_ShotBalls.empty());

        startWith(kChain);
        setOff(BallItemType::Sniper);
        step(30);
        tap(ball(7)->getPosition());
        step();
        EXPECT_EQ(chain(), bridge ? kChain : "RYGBRYGRYo");
    }
}

TEST_F(ChainTest, TheChainRushesInThenRollsOnAndCrawlsOnceItsFrontIsPastTheDangerStart) {
    start();
    const SpeedDownIndex marks = game().m_Level->m_SpeedDownIndex[0];
    ASSERT_LT(marks.rushEndPoint, marks.dangerStartPoint);
    // The front ball's way in some frames, in units a second, once it has come to a point.
    const auto paceFrom = [](int point, int frames) {
        while (game().m_LineBalls[0].empty() || ball(0)->m_PointIndex < point) {
            if (gameState != GameState::Playing) return 0.0f;
            step();
        }
        const int from = ball(0)->m_PointIndex;
        step(frames);
        return game().m_BallPath->calDistance(0, from, ball(0)->m_PointIndex) * 60 /
               static_cast<float>(frames);
    };
    EXPECT_GT(paceFrom(450, 5), 600);
    // The 50 points after the mark leave the chain room to slow down before the second that is
    // measured.
    EXPECT_NEAR(paceFrom(marks.rushEndPoint + 50, 60), 66, 3);
    EXPECT_NEAR(paceFrom(marks.dangerStartPoint + 20, 60), 17, 3);
}

TEST_F(ChainTest, ANewWaveEntersAtTheStartOnceTheLastOneIsItsGapAhead) {
    record().waveCount = 2;
    record().ballsPerWave = 4;
    start();
    constexpr int kStart = 400;
    // The level's own minimum plus 750 units.
    const float gap = game().m_Level->getMinDisBetweenBoci() + 50 * 5 + 10 * 50;
    Handle<BallSprite> tail;
    std::vector<float> tailWays;  // From the start, as each frame's emission saw it.
    for (int frame = 0; frame < 60 * 60 && game().m_WaveIndex[0] < 2; ++frame) {
        // Noted before the step, because the step decides on a new ball by where the tail was at
        // its beginning.
        tailWays.push_back(tail ? game().m_BallPath->calDistance(0, kStart, tail->m_PointIndex) : 0);
        step();
        BallSprite* last = game().m_LineBalls[0].back();
        if (last == tail.get()) continue;
        // Only the first ball of a new wave is of interest; within a wave, balls follow each other
        // without this gap.
        if (tail && last->m_Wave != tail->m_Wave) {
            ASSERT_TRUE(tail->m_IsThruster);
            EXPECT_EQ(last->m_PointIndex, kStart);
            // The thruster ahead has just come to the gap.
            ASSERT_GE(tailWays.size(), 2u);
            // The last entry belongs to the frame that let the new wave in, and the one before it
            // to the frame that did not yet, so the wave came neither early nor late.
            EXPECT_GE(tailWays.back(), gap);
            EXPECT_LT(tailWays[tailWays.size() - 2], gap);
        }
        tail = last;
    }
    // Shows that the loop ended because both waves were out and not because its time ran out.
    EXPECT_EQ(game().m_WaveIndex[0], 2);
}
