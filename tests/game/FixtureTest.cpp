#include "game/FixtureTest.h"

#include <filesystem>

#include "data/Level.h"
#include "engine/core/Console.h"

using namespace vorla;

FixtureTest::FixtureTest() {
    console::setSink([](console::Level level, std::string_view line) {
        if (level == console::Level::Error) std::cerr << line << '\n';
    });
    m_Folder = testing::TempDir() + "tavo-fixture-XXXXXX";
    if (!mkdtemp(m_Folder.data())) throw std::runtime_error("no temporary folder");
    m_Game.emplace(Harness::Settings{.saveFolder = m_Folder + "/"});
}

FixtureTest::~FixtureTest() {
    m_Game.reset();
    std::filesystem::remove_all(m_Folder);
}

ArmsData FixtureTest::recordOf(const FixtureLayout& layout) {
    ArmsData record = Level::swi[kLevel - 1];
    record.pathName = std::string(TAVO_FIXTURES) + "/" + layout.file;
    record.waveCount = 2;
    record.ballsPerWave = 24;
    record.colorCount = 3;
    record.colorRunWeight = {2, 2, 1};
    record.itemInterval = 6;
    record.itemWeight.fill(1);
    record.oneStarScore = 200;
    record.twoStarScore = 400;
    record.threeStarScore = 700;
    record.isEpic = 0;
    record.bossID = layout.boss;
    return record;
}

void FixtureTest::startLevel(const ArmsData& record) {
    Level::swi[kLevel - 1] = record;
    Harness::goToLevel(kLevel);
}
