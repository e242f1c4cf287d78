/*
 * Builds a bare level on a generated path and lets tests write, shoot at and read its chain as
 * letters. `SetUp` fills the record and the path file, which a test may change before `start` or
 * `startWith` builds the scene from them. All helpers work on the shared scene and the global
 * `gameState`.
 */
#include "game/LevelTest.h"

#include "common/DataPool.h"
#include "data/Data_Option.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "game/BallControl.h"

using namespace vorla;

namespace {

// A letter's position is its colour index: 'o' is 0, R 1, Y 2, G 3 and B 4.
constexpr std::string_view kLetters = "oRYGB";

}  // namespace

void LevelTest::SetUp() {
    console::setSink([](console::Level, std::string_view) {});
    EngineTest::SetUp();
    Common::DataPool& pool = *Common::DataPool::GetInstance();
    pool.AddData(new Data_Stage);
    pool.AddData(new Data_PlayerInfo);
    pool.AddData(new Data_Option);
    pool.Load();

    scene_num = kLevel;
    ArmsData& level = record();
    level.pathName = "path";
    level.waveCount = 1;
    level.ballsPerWave = 30;
    level.colorCount = 4;
    level.colorRunWeight = {1, 1};
    level.oneStarScore = 100;
    level.twoStarScore = 200;
    level.threeStarScore = 5000;
    writePath(kOneSpot);
}

std::unique_ptr<View> LevelTest::makeView() {
    return std::make_unique<View>("test");
}

ArmsData& LevelTest::record() {
    return Level::swi[scene_num - 1];
}

void LevelTest::writePath(const std::string& trailer) const {
    std::string text;
    for (int x = 0; x < 1300; x += 4) text += format("%d,100;", x);
    for (int y = 100; y < 660; y += 4) text += format("1300,%d;", y);
    for (int x = 1300; x >= 100; x -= 4) text += format("%d,660;", x);
    ASSERT_TRUE(FileUtils::writeFile(m_Folder + "path.txt", text + trailer + "\n"));
}

void LevelTest::start() {
    // A level played before may have left `Playing` here, and `runUntil` would then return at
    // once.
    gameState = GameState::Over;
    Director::getInstance()->replaceScene(GameScene::createScene());
    ASSERT_TRUE(runUntil(GameState::Playing));
}

void LevelTest::startWith(std::string_view balls) {
    start();
    // All waves count as sent, so that no balls but those written here arrive.
    game().m_WaveIndex[0] = static_cast<int>(record().waveCount);
    game().m_Level->m_SpeedDownIndex[0].rushEndPoint = 0;
    game().setNewPlayerGuide(true);

    const Polyline& path = game().m_LinePoints[0];
    float x = 1000 + kBallSpacing;
    int wave = 0;
    int segment = 1;
    for (const char letter : balls) {
        x -= kBallSpacing;
        if (letter == ' ') {
            ++segment;
            continue;
        }
        game().m_BallControl->generateBall(wave, static_cast<int>(kLetters.find(letter)), 0);
        BallSprite& added = *game().m_LineBalls[0].back();
        // Point 450 is the file's first, at x = 0 on the straight top row, so walking x units from
        // it ends at that x. The first ball lands at 1000, the next one spacing behind.
        added.setPlace(walkForward(path, {path[450], 450}, x));
        added.setWhichduan(segment);
        added.setBallDirect(BallMoveDirection::Stopped);
        // Balls behind a thruster belong to the next wave.
        if (added.m_IsThruster) ++wave;
    }
    step(2);
}

std::string LevelTest::chain() {
    std::string letters;
    for (const BallSprite* each : game().m_LineBalls[0]) letters += kLetters[each->getIndexColor()];
    return letters;
}

void LevelTest::shoot(char color, int index, bool ahead) {
    game().m_GunBalls[0]->changeFrameName(static_cast<int>(kLetters.find(color)));
    tap(ball(index)->getPosition() + Vec2{ahead ? 15.0f : -15.0f, 0});
    step(40);
}

bool LevelTest::runUntil(GameState state) {
    for (int frame = 0; frame < 10 * 60 * 60 && gameState != state; ++frame) step();
    return gameState == state;
}
