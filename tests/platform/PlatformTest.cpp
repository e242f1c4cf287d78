/*
 * Checks how a launch brings the writable data up to the packaged data, how two manifests are
 * compared, and which data version the page calls carry. The fixture's write() and pack() put
 * files in the writable folder and in the package, loadLocal() then acts as the launch, and the
 * tests read back its result and the files. The controller is a singleton, so calling loadLocal()
 * again within one test stands for the next launch.
 */
#include <filesystem>
#include <optional>

#include "engine/io/FileUtils.h"
#include "platform/Manifest.h"
#include "platform/StatisticsLayer.h"
#include "platform/UpdateCtrl.h"
#include "support/PackageTest.h"

using namespace vorla;
using namespace Common;
using namespace std::string_literals;

using PlatformTest = PackageTest;

TEST_F(PlatformTest, AnUpgradeIsRepeatedUntilTheLevelDatabaseIsCopied) {
    write("manifest/manifest.json", R"({"dataversion": 99})");
    write("data/tavo2.db", "old");
    pack("manifest/manifest.json", R"({"dataversion": 100})");
    // The package offers 100 against 99, yet the load stays at 99: the version moves on only
    // together with the database, so the next load tries again.
    EXPECT_EQ(UpdateCtrl::getInstance()->loadLocal(), 99) << "the package has no database yet";

    pack("data/tavo2.db", "new");
    EXPECT_EQ(UpdateCtrl::getInstance()->loadLocal(), 100);
    EXPECT_EQ(FileUtils::readFile(m_Folder + "data/tavo2.db"), "new");

    // With 100 on both sides nothing is copied, even though the packaged database now differs.
    pack("data/tavo2.db", "same version");
    UpdateCtrl::getInstance()->loadLocal();
    EXPECT_EQ(FileUtils::readFile(m_Folder + "data/tavo2.db"), "new");
}

TEST_F(PlatformTest, DataVersionsCompareAsNumbersWithAnEmptyOneLowest) {
    struct Case {
        const char* writable;  ///< Null on the first launch, which has no writable data yet.
        const char* packaged;
        bool upgrades;
    };
    // Compared as text, "99" would come after "100", so the second row tells the two orders apart.
    // A version in quotes counts as empty, which is why even "121" gives way to 120.
    constexpr Case kCases[] = {
        {nullptr, R"({"dataversion": 120})", false},
        {R"({"dataversion": 99})", R"({"dataversion": 100})", true},
        {R"({})", R"({"dataversion": 100})", true},
        {R"({"dataversion": "121"})", R"({"dataversion": 120})", true},
        {R"({"dataversion": 100})", R"({"dataversion": 99})", false},
        {R"({"dataversion": 120})", R"({"dataversion": 120})", false},
        {R"({"dataversion": 120})", R"({})", false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE((test.writable ? test.writable : "nothing") + " then "s + test.packaged);
        // The cases share one folder, so the files of the last case would otherwise pass for this
        // one's writable data.
        std::filesystem::remove(m_Folder + "manifest/manifest.json");
        std::filesystem::remove(m_Folder + "data/tavo2.db");
        if (test.writable) {
            write("manifest/manifest.json", test.writable);
            write("data/tavo2.db", "old");
        }
        pack("manifest/manifest.json", test.packaged);
        pack("data/tavo2.db", "new");
        UpdateCtrl::getInstance()->loadLocal();
        // Where the level database is missing, its own service copies it.
        std::optional<std::string> database = test.upgrades ? "new" : "old";
        if (!test.writable) database.reset();
        EXPECT_EQ(FileUtils::readFile(m_Folder + "data/tavo2.db"), database);
        EXPECT_EQ(FileUtils::readFile(m_Folder + "manifest/manifest.json"),
                  test.upgrades || !test.writable ? test.packaged : test.writable);
    }
}

TEST_F(PlatformTest, ManifestsListTheirChangesAndDropUnsafeAssets) {
    const Manifest older(
        R"({"dataversion": 99, "assets": {"same": {}, "changed": {"md5": "1"}, "gone": {}}})");
    const Manifest newer(R"({"dataversion": 100, "assets": {"same": {}, "changed": {"md5": "2"}, "new": {},
        "../up": {"path": "a"}, "rooted": {"path": "/etc/a"}, "number": 3}})");

    // The diff leads from the receiver to its argument. Of the six newer keys, "same" is unchanged
    // and three are dropped: one that climbs with "..", one with an absolute path and one that is
    // no object.
    const Manifest::Diff diff = older.genDiff(&newer);
    ASSERT_EQ(diff.size(), 3u);
    EXPECT_EQ(diff.at("changed").type, Manifest::DiffType::Modified);
    EXPECT_EQ(diff.at("gone").type, Manifest::DiffType::Deleted);
    EXPECT_EQ(diff.at("new").type, Manifest::DiffType::Added);
    // From 100 back to 99 the diff is empty, although the same assets differ.
    EXPECT_TRUE(newer.genDiff(&older).empty());
}

TEST_F(PlatformTest, PagesCarryTheDataVersionOfTheLaunch) {
    write("manifest/manifest.json", R"({"dataversion": 121})");
    pack("manifest/manifest.json", R"({"dataversion": 120})");
    UpdateCtrl::getInstance()->loadLocal();
    // The comparison below is exact, so calls made up to here must not count.
    m_Calls.clear();

    auto* page = make<StatisticsLayer>();
    page->setName("UIDialogHelp");
    m_Scene->addChild(page);
    step();
    page->removeFromParent();
    step();
    EXPECT_EQ(m_Calls,
              (std::vector<Call>{{"AppActivity.startPage(Ljava/lang/String;I)V", {"UIDialogHelp"s, 121}},
                                 {"AppActivity.endPage(Ljava/lang/String;I)V", {"UIDialogHelp"s, 121}}}));
}
