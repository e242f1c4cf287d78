/*
 * Checks that the player's records keep their values across a restart, and that the rules for
 * stages, hearts, sound and levels hold. Records live in the shared DataPool and save through
 * GameDataEncrytion to UserDefault. A test changes them, calls restart to drop the memory and load
 * from disk, then reads them again. Some values are saved by the method that changes them, others
 * need their own Save call first.
 */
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
#include "engine/audio/Audio.h"
#include "engine/io/UserDefault.h"

using namespace Common;
using vorla::UserDefault;

namespace {

class Records : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        // Starts with fresh records, since the pool is shared and may still hold those of an
        // earlier test.
        restart();
    }

    /// Forgets all that has not reached the disk, and loads new records.
    static void restart() {
        *UserDefault::getInstance() = UserDefault(UserDefault::getInstance()->getFilePath());
        DataPool* pool = DataPool::GetInstance();
        // The old records have to go before new ones are added, and Load comes last because it
        // fills the records that the pool then holds.
        pool->ReleaseData();
        pool->AddData(new Data_Stage);
        pool->AddData(new Data_PlayerInfo);
        pool->AddData(new Data_Option);
        pool->AddData(new Data_VersionInfo);
        pool->Load();
    }

    // Overwrites a stored number with a text that is none, which a load treats like a missing
    // value.
    static void lose(const std::string& key) { GameDataEncrytion::GetInstance()->SaveStringData(key, ""); }
    static void win(int index) {
        stages().SetStageInfo({.open = 1, .played = 1, .stars = 2, .stageID = index, .best = 100});
    }

    // The accessors ask the pool anew at each call, because a restart replaces the records and a
    // reference kept from before would point to an old one.
    static Data_Stage& stages() { return *DataPool::get<Data_Stage>(); }
    static Data_PlayerInfo& player() { return *DataPool::get<Data_PlayerInfo>(); }
    static Data_Option& options() { return *DataPool::get<Data_Option>(); }
    static Data_VersionInfo& version() { return *DataPool::get<Data_VersionInfo>(); }
};

TEST_F(Records, StartFromTheirDefaults) {
    EXPECT_EQ(stages().GetStageInfo(0).open.GetValue(), 1);
    EXPECT_EQ(stages().GetStageInfo(1).open.GetValue(), 0);
    // Stages count from 0, so kLevelCount is one past the last and yields a record that is not
    // loaded.
    EXPECT_FALSE(stages().GetStageInfo(kLevelCount).loaded);
    EXPECT_EQ(player().m_HeartCount.GetValue(), 5);
    EXPECT_EQ(options().m_MusicState.GetValue(), 1);
    EXPECT_EQ(DataPool::get<Data_VersionInfo>()->m_Version, "1.0");
}

TEST_F(Records, SurviveARestart) {
    win(0);
    win(1);
    // Hearts and stages are saved by these calls themselves, while the tip and the music switch
    // need the explicit Save calls that follow.
    player().AddHeart(3);
    player().m_Tips["boss"].SetValue(1);
    player().SaveTips("boss");
    EXPECT_FALSE(player().getUnlockItemOpen(7));
    player().setUnlockItemOpen(7);
    options().m_MusicState.SetValue(0);
    options().SaveMusicState();

    restart();
    // Two wins of 2 stars each make 4. The score total up to stage 0 includes one win, so it is
    // 100.
    EXPECT_EQ(stages().GetTotalStar(), 4);
    EXPECT_EQ(stages().GetTotalScore(0), 100);
    EXPECT_EQ(stages().GetStageInfo(2).open.GetValue(), 1)
        << "the next stage opens although it was never saved";
    // 5 + 3 = 8, so added hearts may exceed the five of the start.
    EXPECT_EQ(player().m_HeartCount.GetValue(), 8);
    EXPECT_EQ(player().m_Tips["boss"].GetValue(), 1);
    EXPECT_TRUE(player().getUnlockItemOpen(7));
    // Loading the options also sets the mute switch of the shared VoiceControl.
    EXPECT_TRUE(VoiceControl::shared()->isBackMute);
}

// Each value that a record saves on its own, as the screens change it one at a time.
TEST_F(Records, KeepEachValueThatTheirCallersSave) {
    // Lambdas without captures convert to plain function pointers, and they reach the current
    // record through the accessors, so the same entry works before and after a restart.
    struct Kept {
        const char* what;
        void (*save)();
        long (*read)();
        long value;
    };
    const Kept kKept[] = {
        {"diamonds", [] { player().m_DiamondCount = 42, player().SaveDiamondCount(); },
         [] { return long{player().m_DiamondCount.GetValue()}; }, 42},
        {"last heart time",
         [] { player().m_LastHeartAcquireTime = 1234, player().SaveLastHeartAcquireTime(); },
         [] { return player().m_LastHeartAcquireTime.GetValue(); }, 1234},
        {"effects", [] { options().m_EffectState = 0, options().SaveEffectState(); },
         [] { return long{options().m_EffectState.GetValue()}; }, 0},
        {"colour-blind", [] { options().m_ColorBlindState = 1, options().SaveColorBlindState(); },
         [] { return long{options().m_ColorBlindState.GetValue()}; }, 1},
        {"rated", [] { options().m_RateState = 1, options().SaveRateState(); },
         [] { return long{options().m_RateState.GetValue()}; }, 1},
        {"version", [] { version().m_Version = "7", version().SaveVersion(); },
         [] { return std::stol(version().m_Version); }, 7},
    };
    // The values are saved together and read after a single restart, so a save that spoiled
    // another value would show as well.
    for (const Kept& kept : kKept) kept.save();
    restart();
    for (const Kept& kept : kKept) EXPECT_EQ(kept.read(), kept.value) << kept.what;
}

// A sound switch that the player left off keeps the game silent from the launch on; only 1 is on.
TEST_F(Records, AStoredSoundSwitchMutesAtLoad) {
    // A member function of a local class cannot use the enclosing function's automatic variables,
    // hence the static counter.
    static int played = 0;
    struct Speaker : vorla::AudioDevice {
        void playMusic(const std::string&, bool) override { ++played; }
        vorla::SoundId playEffect(const std::string&, const vorla::EffectOptions&) override {
            return ++played;
        }
    };
    vorla::audio::setDevice(std::make_unique<Speaker>());
    Files::writeFile(m_Package + "a.mp3", "sound");
    // Pointers to the field and to its save method let one loop check both switches.
    struct Switch {
        const char* what;
        Common::CSafeType<int> Data_Option::*state;
        void (Data_Option::*save)();
        void (*play)();
    };
    const Switch kSwitches[] = {
        {"music", &Data_Option::m_MusicState, &Data_Option::SaveMusicState,
         [] { VoiceControl::shared()->playMusic("a.mp3"); }},
        {"effects", &Data_Option::m_EffectState, &Data_Option::SaveEffectState,
         [] { VoiceControl::shared()->playEffect("a.mp3"); }},
    };
    for (const Switch& sound : kSwitches) {
        // The 2 shows that a value other than 0 is still off. The 1 comes last and leaves the
        // shared VoiceControl unmuted for the following tests.
        for (const int state : {0, 2, 1}) {
            (options().*sound.state).SetValue(state);
            (options().*sound.save)();
            restart();
            const int before = played;
            sound.play();
            EXPECT_EQ(played - before, state == 1 ? 1 : 0) << sound.what << " " << state;
        }
    }
    vorla::audio::setDevice(nullptr);
}

// Unless every stage is won, the map has one to play next: the first locked one, and only when no
// stage is open and unwon already. Stages after the first one that is not stored start afresh.
TEST_F(Records, ExactlyOneUnwonStageIsOpenAfterALoad) {
    // Each stored stage is its open and played flags; the result is the open flags of stages 0 to 4.
    const std::pair<std::vector<std::pair<int, int>>, std::string> kCases[] = {
        {{}, "10000"},
        {{{1, 1}, {1, 1}}, "11100"},
        {{{1, 1}, {1, 0}}, "11000"},
        {{{1, 1}, {0, 0}, {1, 0}}, "10100"},
    };
    for (const auto& [stored, open] : kCases) {
        for (int index = 0; index < static_cast<int>(stored.size()); ++index)
            stages().SetStageInfo(
                {.open = stored[index].first, .played = stored[index].second, .stageID = index});
        // The cases share one storage, so the stage after the stored ones is made unreadable.
        // Loading stops there and ignores what an earlier case left behind it.
        lose(vorla::format("stage_info_%d", static_cast<int>(stored.size())));
        restart();
        std::string shown;
        for (int index = 0; index < 5; ++index)
            shown += std::to_string(stages().GetStageInfo(index).open.GetValue());
        EXPECT_EQ(shown, open) << stored.size() << " stored";
    }
}

// Winning the last level asks to open the stage after it, which is none: the totals stay as they were.
TEST_F(Records, AStageThatIsNoneKeepsNothing) {
    // These are the nearest indices on either side of the valid range.
    for (const int index : {kLevelCount, -1}) {
        stages().SetStageInfo({.open = 1, .played = 1, .stars = 3, .stageID = index, .best = 900});
        // The first pass checks the records in memory and the second what a load makes of the
        // disk.
        for (const bool restarted : {false, true}) {
            if (restarted) restart();
            EXPECT_EQ(stages().GetTotalStar(), 0) << index;
            EXPECT_EQ(stages().GetTotalScore(kLevelCount - 1), 0) << index;
            EXPECT_FALSE(stages().GetStageInfo(index).loaded) << index;
            // No key may be written for such a stage either.
            EXPECT_FALSE(GameDataEncrytion::GetInstance()
                             ->GetLongData(vorla::format("stage_info_%d_stars", index))
                             .second);
        }
    }
}

TEST_F(Records, ALostKeyResetsTheLaterStagesButNotTheScoreTotal) {
    for (int index : {0, 1, 2}) win(index);
    player().m_HighScore.SetValue(300);
    player().SaveHighScore();
    // Stage 1 can no longer be read, so stage 2 is reset with it and the 2 stars of stage 0
    // remain. Stage 1 is then open again as the next to play.
    lose("stage_info_1_stars");
    lose("HeartCount");

    restart();
    EXPECT_EQ(stages().GetTotalStar(), 2);
    EXPECT_EQ(stages().GetStageInfo(1).open.GetValue(), 1);
    // The high score is stored under a key of its own, so it keeps the points of the reset stages.
    EXPECT_EQ(player().m_HighScore.GetValue(), 300);
}

TEST_F(Records, HeartsComeBackWithTimeUpToFive) {
    player().MinusHeart(3);
    // 1250 seconds are worth two hearts at 600 each. From 2 hearts both fit, from 4 just one does,
    // and with 5 the gain is 0.
    for (const int expected : {2, 1, 0}) {
        player().m_LastHeartAcquireTime.SetValue(Time::GetCurrentInSec() - 1250);
        EXPECT_EQ(player().GetHeartCountdown(), std::pair(0, 0));
        EXPECT_EQ(player().AddHeartWithTime(), expected);
    }
}

// The map shows the minutes and seconds until the next heart; a clock set back shows more than ten.
TEST_F(Records, TheNextHeartIsCountedDownFromTheTimerWhichARegainedHeartRestarts) {
    const auto countdownAfter = [](long seconds) {
        for (;;) {  // Both readings of the clock must fall into the same second.
            const long now = Time::GetCurrentInSec();
            player().m_LastHeartAcquireTime.SetValue(now - seconds);
            const std::pair<int, int> countdown = player().GetHeartCountdown();
            if (Time::GetCurrentInSec() == now) return countdown;
        }
    };
    // The countdown is 600 seconds less the time passed: 30 leaves 570, which is 9:30, and a start
    // 2 seconds ahead of the clock gives 602, which is 10:02. At 600 it stops at zero.
    constexpr std::pair<long, std::pair<int, int>> kCases[] = {
        {30, {9, 30}}, {599, {0, 1}}, {600, {0, 0}}, {-2, {10, 2}}};
    for (const auto& [seconds, countdown] : kCases) EXPECT_EQ(countdownAfter(seconds), countdown) << seconds;

    player().MinusHeart(2);
    // 700 seconds are one heart and 100 over. The heart sets the timer to the present, so the rest
    // is dropped and the next call adds nothing.
    player().m_LastHeartAcquireTime.SetValue(Time::GetCurrentInSec() - 700);
    player().SaveLastHeartAcquireTime();
    EXPECT_EQ(player().AddHeartWithTime(), 1);
    EXPECT_EQ(player().AddHeartWithTime(), 0) << "the 100 seconds left over count towards no second heart";
    restart();
    // 5 - 2 + 1 = 4, and the regained heart was saved without a separate call.
    EXPECT_EQ(player().m_HeartCount.GetValue(), 4);
    const auto [minutes, seconds] = player().GetHeartCountdown();
    // The restarted timer stands near 600, with two seconds allowed for the test itself. Had the
    // old rest been kept, about 500 would be left.
    EXPECT_GE(60 * minutes + seconds, 598);
}

TEST_F(Records, ALevelIsSetUpFromItsRowAndEasedByDefeats) {
    // Fractions are cut, so 2.9 waves count as 2. The 7 balls are halved and rounded up, which
    // gives the fours expected below.
    Level::swi[0] = {.waveCount = 2.9,
                     .ballsPerWave = 7,
                     .colorRunWeight = {3, 5, 1.9},
                     .pathName = "a_shuang",
                     .bossID = 1};
    // No stageID is given, and the entry is the one for level 1, whose row is index 0. After five
    // defeats in a row the expected weights shift from 3, 5, 1 to 0, 5, 4.
    stages().SetStageInfo({.open = 1, .straightlose = 5});
    Level& level = *Level::getInstance();
    for (const int number : {1, 0, kLevelCount + 1}) {  // The last two are no levels, and change nothing.
        scene_num = number;
        level.getLevel();
        // Numbers outside the levels must answer false without reading a row.
        EXPECT_EQ(Level::checkBossLevel(number), number == 1);
        EXPECT_EQ(level.m_WaveBallCount, (std::vector<std::vector<int>>{{4, 4}, {4, 4}}));
        EXPECT_THAT(level.m_ColorRunWeight, testing::ElementsAre(0, 5, 4, 0, 0, 0, 0));
        EXPECT_EQ(level.getMaxSpeedToNormalPercent(), 0.55f);
    }
    scene_num = 2;
    level.getLevel();
    // Stops the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(level.m_SpeedDownIndex.size(), 1u);
    EXPECT_EQ(level.m_SpeedDownIndex[0].bossFastFraction, 0);
}

TEST(Chapters, NumberTheirLevelsInOrder) {
    Level& level = *Level::getInstance();
    // The chapters are given out of order as number, level count and background. Once sorted,
    // chapter 1 covers levels 1 to 12 and chapter 2 the next 15, levels 13 to 27.
    level.m_MapChapterInfo = {{2, 15, 8}, {1, 12, 7}};
    level.sortMapChapterInfo();
    for (const auto& [number, chapter, background] :
         {std::tuple{0, 1, 1}, {12, 1, 7}, {13, 2, 8}, {27, 2, 8}, {28, 0, 1}}) {
        EXPECT_EQ(level.getChapterWithLevel(number), chapter);
        EXPECT_EQ(level.getMapBgOfLevel(number), background);
    }
}

}  // namespace
