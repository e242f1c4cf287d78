#include "engine/io/FileUtils.h"
#include "platform/ADCall.h"
#include "platform/Manifest.h"
#include "platform/PlatformInterface.h"
#include "platform/StatisticsIntegration.h"
#include "platform/SystemFeature.h"
#include "platform/UpdateCtrl.h"
#include "support/PackageTest.h"

using namespace vorla;
using namespace Common;
using namespace std::string_literals;

using PlatformTest = PackageTest;

TEST_F(PlatformTest, CallsReachTheHostWithTheirSignatureAndArguments) {
    StatisticsIntegration::LevelOver(12, true, 120);
    StatisticsIntegration::LevelOver(12, false, 120);
    StatisticsIntegration::CalcStatistics("shots", 7, 120);
    StatisticsIntegration::SceneEnter("help", 120);
    PlatformInterface::reportScore(1500);
    PlatformInterface::removeLaunchImage();
    SystemFeature::GameExit();
    ADCall::playNativeAdAt({10.9f, 20});

    const std::vector<Call> expected{
        {"AppActivity.finishLevel(II)V", {12, 120}},
        {"AppActivity.failLevel(II)V", {12, 120}},
        {"AppActivity.commitEvent(Ljava/lang/String;Ljava/lang/String;ZI)V", {"shots"s, "7"s, true, 120}},
        {"AppActivity.startPage(Ljava/lang/String;I)V", {"help"s, 120}},
        {"AppActivity.submitscore(I)V", {1500}},
        {"LaunchImage.RemoveStartImage()V", {}},
        {"AppActivity.openQuitAlert()V", {}},
        {"AppActivity.playNativeAd(IIII)V", {860, 489, 10, 20}},
    };
    EXPECT_EQ(m_Calls, expected);
}

TEST_F(PlatformTest, MissingMethodsAreLoggedAndAnswerNothing) {
    Host::install(nullptr);
    std::vector<std::string> lines;
    console::setSink([&](console::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(ADCall::canplayvedio(), 0);
    EXPECT_EQ(SystemFeature::getPackageName(), "");
    PlatformInterface::reportScore(1500);
    console::setSink({});
    EXPECT_EQ(lines, (std::vector{"jni:未找到⁄"s, "jni-java 运行结束"s, "getPackName error"s,
                                  "submitscore error"s}));
}

TEST_F(PlatformTest, AnUpgradeIsRepeatedUntilTheLevelDatabaseIsCopied) {
    write("manifest/manifest.json", R"({"dataversion": 99})");
    write("data/tavo2.db", "old");
    pack("manifest/manifest.json", R"({"dataversion": 100})");
    EXPECT_EQ(UpdateCtrl::getInstance()->loadLocal(), 99) << "the package has no database yet";

    pack("data/tavo2.db", "new");
    EXPECT_EQ(UpdateCtrl::getInstance()->loadLocal(), 100);
    EXPECT_EQ(FileUtils::readFile(m_Folder + "data/tavo2.db"), "new");

    pack("data/tavo2.db", "same version");
    UpdateCtrl::getInstance()->loadLocal();
    EXPECT_EQ(FileUtils::readFile(m_Folder + "data/tavo2.db"), "new");
}

TEST_F(PlatformTest, ManifestsListTheirChangesAndDropUnsafeAssets) {
    const Manifest older(
        R"({"dataversion": 99, "assets": {"same": {}, "changed": {"md5": "1"}, "gone": {}}})");
    const Manifest newer(R"({"dataversion": 100, "assets": {"same": {}, "changed": {"md5": "2"}, "new": {},
        "../up": {"path": "a"}, "rooted": {"path": "/etc/a"}, "number": 3}})");

    const Manifest::Diff diff = older.genDiff(&newer);
    ASSERT_EQ(diff.size(), 3u);
    EXPECT_EQ(diff.at("changed").type, Manifest::DiffType::Modified);
    EXPECT_EQ(diff.at("gone").type, Manifest::DiffType::Deleted);
    EXPECT_EQ(diff.at("new").type, Manifest::DiffType::Added);
    EXPECT_TRUE(newer.genDiff(&older).empty());
}
