// With one kind of packaged file missing or cut short, the game says which file is at fault, and goes
// from its launch through the options and the map into a level without crashing or hanging.

#include <gmock/gmock.h>

#include <fnmatch.h>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "game/GameScene.h"
#include "harness/Harness.h"
#include "support/TempFolder.h"

using namespace vorla;

namespace {

namespace fs = std::filesystem;

enum class Fault { Missing, CutShort };

struct Kind {
    const char* name;
    const char* pattern;  ///< Of paths in the package.
    /// The first half of an MP3 file is a shorter sound, which plays.
    bool cutIsDamage = true;
};

constexpr Kind kKinds[] = {
    {"atlas", "autores/*.plist"},
    {"picture", "*.webp"},
    {"path file", "data/all_maptxt/*.txt"},
    {"level database", "data/tavo2.db"},
    {"uiconfig", "data/uiconfig"},
    {"font", "fonts/*"},
    {"map", "data/mapTmx.tmx"},
    {"sounds", "wav/*", false},
    {"resource lists", "autores/json/*"},
    {"manifest", "manifest/manifest.json"},
};

class PackageFault : public testing::TestWithParam<std::tuple<Kind, Fault>> {
protected:
    void SetUp() override {
        m_Folder = makeTempFolder("tavo-fault");
        mirrorPackage(m_Folder + "package/");
        console::setSink([this](console::Level level, std::string_view line) {
            if (level == console::Level::Error) m_Errors.append(line) += '\n';
        });
    }

    void TearDown() override {
        console::setSink({});
        fs::remove_all(m_Folder);
    }

    /// Links to the build's package, with the files of the kind left out or cut to half their length.
    void mirrorPackage(const std::string& mirror) {
        const auto& [kind, fault] = GetParam();
        const fs::path package = TAVO_PACKAGE_DIR;
        for (const auto& entry : fs::recursive_directory_iterator(package)) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = fs::relative(entry.path(), package).string();
            const fs::path copy = mirror + relative;
            fs::create_directories(copy.parent_path());
            if (fnmatch(kind.pattern, relative.c_str(), 0) != 0) {
                fs::create_symlink(entry.path(), copy);
                continue;
            }
            m_Faulty.push_back(entry.path().filename().string());
            if (fault == Fault::CutShort) {
                const std::string content = FileUtils::readFile(entry.path()).value();
                ASSERT_TRUE(
                    FileUtils::writeFile(copy, std::string_view(content).substr(0, content.size() / 2)));
            }
        }
        ASSERT_FALSE(m_Faulty.empty()) << "the package has no " << kind.name;
    }

    /// Whether an error names one of the faulty files.
    bool errorNamesAFaultyFile() const {
        return std::ranges::any_of(
            m_Faulty, [&](const std::string& file) { return m_Errors.find(file) != std::string::npos; });
    }

    std::string m_Folder;
    std::vector<std::string> m_Faulty;  ///< Their names.
    std::string m_Errors;
};

TEST_P(PackageFault, IsNamedAndNeitherCrashesNorHangs) {
    const auto& [kind, fault] = GetParam();
    // Drawing and a mixer, so that every picture, glyph and sound is read whole.
    if (std::unique_ptr<LoopbackDevice> mixer = openLoopback()) audio::setDevice(std::move(mixer));
    {
        const Harness game({.saveFolder = m_Folder, .packageFolder = m_Folder + "package/", .draws = true});
        // The options show the one text that is drawn with the font.
        Harness::step(Harness::kFramesPerSecond);
        if (Node* options = Harness::find("btn_T_option")) Harness::tap(*options);
        Harness::step(Harness::kFramesPerSecond);
        Harness::pressBack();
        try {
            Harness::goToLevel(1);
            Harness::step(5 * Harness::kFramesPerSecond);
        } catch (const std::runtime_error& error) {
            // A level that cannot start is refused, and the map stays.
            EXPECT_STREQ(error.what(), "the level did not start");
            EXPECT_TRUE(Harness::isShowing("UIMapScene"));
        }
    }
    if (fault == Fault::Missing || kind.cutIsDamage) {
        EXPECT_TRUE(errorNamesAFaultyFile()) << "errors:\n" << m_Errors;
    }
    audio::setDevice(nullptr);
}

std::string caseName(const testing::TestParamInfo<std::tuple<Kind, Fault>>& info) {
    std::string name = std::get<0>(info.param).name;
    std::ranges::replace(name, ' ', '_');
    return name + (std::get<1>(info.param) == Fault::Missing ? "_missing" : "_cut_short");
}

INSTANTIATE_TEST_SUITE_P(EachKind, PackageFault,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Fault::Missing, Fault::CutShort)),
                         caseName);

}  // namespace
