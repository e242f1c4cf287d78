/*
 * Breaks a level's record or path file in one way at a time and checks that the game refuses to
 * start it. Each fault goes into the level table, the game is sent to the level by its usual
 * route, and the test waits for the map. A sink collects the console's errors, which have to be a
 * single line with the level and the reason.
 */
#include <gmock/gmock.h>

#include <functional>

#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "data/Level.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "game/FixtureTest.h"
#include "game/PlayerRecords.h"
#include "shell/SceneFlow.h"

using namespace vorla;

namespace {

class RefusalTest : public FixtureTest {
protected:
    RefusalTest() {
        // Takes the place of the sink that the base class set, so errors are gathered here and no
        // longer printed.
        console::setSink([this](console::Level level, std::string_view line) {
            if (level == console::Level::Error) m_Errors.emplace_back(line);
        });
    }

    /// The name of a path file with these points after a straight path of its own.
    std::string writePath(const std::string& trailer) const {
        std::string text;
        for (int x = 0; x <= 1300; x += 4) text += format("%d,300;", x);
        // The name goes into the record as it is, without the ".txt" of the file.
        const std::string name = m_Folder + "broken" + std::to_string(m_Errors.size());
        EXPECT_TRUE(FileUtils::writeFile(name + ".txt", text + trailer));
        return name;
    }

    std::vector<std::string> m_Errors;
};

TEST_F(RefusalTest, ALevelThatCannotStartSaysWhyOnceAndLeadsBackToTheMap) {
    struct Fault {
        const char* reason;
        std::function<void(ArmsData&)> introduce;
    };
    // The third fault is a valid trailer that lacks its closing line break. A leading line break,
    // as in the fifth, puts the trailer on a second line, as if there were two paths.
    const Fault faults[] = {
        {"no record", [](ArmsData& record) { record = {}; }},
        {"missing or broken", [](ArmsData& record) { record.pathName += "-absent"; }},
        {"missing or broken", [this](ArmsData& record) { record.pathName = writePath("680,400;1,0;"); }},
        {"no cannon spot", [this](ArmsData& record) { record.pathName = writePath("0,0;0,0;\n"); }},
        {"number of paths",
         [this](ArmsData& record) { record.pathName = writePath("\n0,0;680,400;1,0;\n"); }},
        {"counts", [this](ArmsData& record) { record.pathName = writePath("680,400;9999,0;\n"); }},
        {"fewer than two colours", [](ArmsData& record) { record.colorCount = 1; }},
        {"no run length", [](ArmsData& record) { record.colorRunWeight = {}; }},
        {"boss track",
         [this](ArmsData& record) {
             record.bossID = 1;
             record.pathName = writePath("0,0;500,150;500,200;500,250;680,400;1,3;\n");
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.reason);
        // Faults do not pile up: `recordOf` sets the path, the colours, the run weights and the
        // boss again.
        ArmsData record = recordOf({"onepath"});
        fault.introduce(record);
        Level::swi[kLevel - 1] = record;
        // Cleared after the fault is made, so that errors of the previous round do not count.
        m_Errors.clear();
        scene_num = kLevel;
        Director::getInstance()->replaceScene(GoToGameScene(kLevel));
        Harness::step();
        Harness::waitForScene("UIMapScene");
        EXPECT_THAT(m_Errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr("Level 13"),
                                                                  testing::HasSubstr(fault.reason))));
    }
    // None of the refused starts may count as a win or as a defeat.
    const StageInfo stage = stageRecord()->GetStageInfo(kLevel - 1);
    EXPECT_EQ(stage.played.GetValue(), 0);
    EXPECT_EQ(stage.straightlose.GetValue(), 0);
}

}  // namespace
