/*
 * Puts a small level of its own in the place of a campaign level: `recordOf` overwrites the fields
 * that matter in a copy of that level's record, and `startLevel` stores the result.
 */
#include "game/FixtureTest.h"

#include "data/Level.h"

using namespace vorla;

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
    // Stored first, as the level is built from this table.
    Level::swi[kLevel - 1] = record;
    Harness::goToLevel(kLevel);
}
