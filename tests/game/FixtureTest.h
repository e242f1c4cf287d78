#pragma once

#include "data/LevelRecords.h"
#include "game/FreshGameTest.h"

/// A hand-made level of fixtures/.
struct FixtureLayout {
    const char* file;  ///< Without ".txt". Two paths are named "shuang".
    int boss = 0;
};

/// The real game, launched on an empty save, playing one of the small hand-made levels of fixtures/ in
/// place of a level of the campaign.
class FixtureTest : public FreshGameTest {
protected:
    /// The campaign's level that a fixture stands in for: one without a tutorial or a raised field.
    static constexpr int kLevel = 13;

    /// Two waves of 24 balls in three colours, with items; a few hundred points earn the stars.
    static ArmsData recordOf(const FixtureLayout& layout);
    /// Goes to the level with that record, up to its opening flash.
    static void startLevel(const ArmsData& record);
};
