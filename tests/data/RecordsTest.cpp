#include "common/DataPool.h"
#include "common/GameDataEncrytion.h"
#include "common/StorageTest.h"
#include "common/Time.h"
#include "common/VoiceControl.h"
#include "data/Data_Option.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "data/Data_VersionInfo.h"
#include "data/Level.h"
#include "engine/io/UserDefault.h"

using namespace Common;
using vorla::UserDefault;

namespace {

class Records : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        restart();
    }

    /// Forgets all that has not reached the disk, and loads new records.
    static void restart() {
        *UserDefault::getInstance() = UserDefault(UserDefault::getInstance()->getFilePath());
        DataPool* pool = DataPool::GetInstance();
        pool->ReleaseData();
        pool->AddData(new Data_Stage);
        pool->AddData(new Data_PlayerInfo);
        pool->AddData(new Data_Option);
        pool->AddData(new Data_VersionInfo);
        pool->Load();
    }

    static void lose(const std::string& key) { GameDataEncrytion::GetInstance()->SaveStringData(key, ""); }
    static void win(int index) {
        stages().SetStageInfo({.open = 1, .played = 1, .stars = 2, .stageID = index, .best = 100});
    }

    static Data_Stage& stages() { return *DataPool::get<Data_Stage>(); }
    static Data_PlayerInfo& player() { return *DataPool::get<Data_PlayerInfo>(); }
    static Data_Option& options() { return *DataPool::get<Data_Option>(); }
};

TEST_F(Records, StartFromTheirDefaults) {
    EXPECT_EQ(stages().GetStageInfo(0).open.GetValue(), 1);
    EXPECT_EQ(stages().GetStageInfo(1).open.GetValue(), 0);
    EXPECT_FALSE(stages().GetStageInfo(kLevelCount).loaded);
    EXPECT_EQ(player().m_HeartCount.GetValue(), 5);
    EXPECT_EQ(options().m_MusicState.GetValue(), 1);
    EXPECT_EQ(DataPool::get<Data_VersionInfo>()->m_Version, "1.0");
}

TEST_F(Records, SurviveARestart) {
    win(0);
    win(1);
    player().AddHeart(3);
    player().m_Tips["boss"].SetValue(1);
    player().SaveTips("boss");
    EXPECT_FALSE(player().getUnlockItemOpen(7));
    player().setUnlockItemOpen(7);
    options().m_MusicState.SetValue(0);
    options().SaveMusicState();

    restart();
    EXPECT_EQ(stages().GetTotalStar(), 4);
    EXPECT_EQ(stages().GetTotalScore(0), 100);
    EXPECT_EQ(stages().GetStageInfo(2).open.GetValue(), 1)
        << "the next stage opens although it was never saved";
    EXPECT_EQ(player().m_HeartCount.GetValue(), 8);
    EXPECT_EQ(player().m_Tips["boss"].GetValue(), 1);
    EXPECT_TRUE(player().getUnlockItemOpen(7));
    EXPECT_TRUE(VoiceControl::shared()->isBackMute);
}

TEST_F(Records, ALostKeyResetsTheLaterStagesButNotTheScoreTotal) {
    for (int index : {0, 1, 2}) win(index);
    player().m_HighScore.SetValue(300);
    player().SaveHighScore();
    lose("stage_info_1_stars");
    lose("HeartCount");

    restart();
    EXPECT_EQ(stages().GetTotalStar(), 2);
    EXPECT_EQ(stages().GetStageInfo(1).open.GetValue(), 1);
    EXPECT_EQ(player().m_HighScore.GetValue(), 300);
}

TEST_F(Records, HeartsComeBackWithTimeUpToFive) {
    player().MinusHeart(3);
    for (const int expected : {2, 1, 0}) {
        player().m_LastHeartAcquireTime.SetValue(Time::GetCurrentInSec() - 1250);
        EXPECT_EQ(player().GetHeartCountdown(), std::pair(0, 0));
        EXPECT_EQ(player().AddHeartWithTime(), expected);
    }
}

TEST_F(Records, ALevelIsSetUpFromItsRowAndEasedByDefeats) {
    Level::swi[0] = {.waveCount = 2.9,
                     .ballsPerWave = 7,
                     .colorRunWeight = {3, 5, 1.9},
                     .pathName = "a_shuang",
                     .bossID = 1};
    stages().SetStageInfo({.open = 1, .straightlose = 5});
    Level& level = *Level::getInstance();
    for (const int number : {1, 0, kLevelCount + 1}) {  // The last two are no levels, and change nothing.
        scene_num = number;
        level.getLevel();
        EXPECT_EQ(Level::checkBossLevel(number), number == 1);
        EXPECT_EQ(level.m_WaveBallCount, (std::vector<std::vector<int>>{{4, 4}, {4, 4}}));
        EXPECT_THAT(level.m_ColorRunWeight, testing::ElementsAre(0, 5, 4, 0, 0, 0, 0));
        EXPECT_EQ(level.getMaxSpeedToNormalPercent(), 0.55f);
    }
    scene_num = 2;
    level.getLevel();
    ASSERT_EQ(level.m_SpeedDownIndex.size(), 1u);
    EXPECT_EQ(level.m_SpeedDownIndex[0].bossFastFraction, 0);
}

TEST(Chapters, NumberTheirLevelsInOrder) {
    Level& level = *Level::getInstance();
    level.m_MapChapterInfo = {{2, 15, 8}, {1, 12, 7}};
    level.sortMapChapterInfo();
    for (const auto& [number, chapter, background] :
         {std::tuple{0, 1, 1}, {12, 1, 7}, {13, 2, 8}, {27, 2, 8}, {28, 0, 1}}) {
        EXPECT_EQ(level.getChapterWithLevel(number), chapter);
        EXPECT_EQ(level.getMapBgOfLevel(number), background);
    }
}

}  // namespace
