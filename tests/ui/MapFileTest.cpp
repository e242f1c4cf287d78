#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "ui/ScreenTest.h"

using namespace vorla;
using testing::Contains;
using testing::HasSubstr;

namespace {

class MapFileTest : public ScreenTest {
protected:
    MapFileTest() {
        console::setSink([this](console::Level level, std::string_view line) {
            if (level == console::Level::Error) m_Errors.emplace_back(line);
        });
    }
    ~MapFileTest() override { console::setSink({}); }

    /// Puts a chapter map of that content in front of the packaged one.
    void shadowMap(const std::string& content) {
        const std::string folder = m_Folder + "shadow" + std::to_string(++m_Shadows) + "/";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(FileUtils::writeFile(folder + "mapTmx.tmx", content));
        FileUtils::getInstance()->addSearchPath(folder, true);
    }

    std::vector<std::string> m_Errors;
    int m_Shadows = 0;
};

}  // namespace

TEST_F(MapFileTest, ABrokenChapterMapSaysWhatIsWrongAndTheBackKeyStillLeavesIt) {
    struct Fault {
        const char* content;
        const char* complaint;
    };
    const Fault faults[] = {
        {"<map", "missing or damaged"},
        {R"(<?xml version="1.0"?>
<map version="1.0" orientation="orthogonal" width="1" height="1" tilewidth="544" tileheight="768">
  <objectgroup name="chapter"/>
  <objectgroup name="comingsoon"/>
</map>)",
         R"(needs the layer "road")"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.complaint);
        shadowMap(fault.content);
        m_Errors.clear();
        enterMap();
        EXPECT_THAT(m_Errors, Contains(HasSubstr(fault.complaint)));
        EXPECT_TRUE(Harness::find("back_btn"));
        Harness::pressBack();
        Harness::waitForScene("UIHomeScene");
        settle();
    }
}
