/*
 * Checks that the frame pacer turns uneven frame times into steady steps, and that the letterbox
 * keeps the picture between its narrowest and widest shape.
 */
#include <gtest/gtest.h>

#include "desktop/Window.h"
#include "engine/core/FramePacer.h"

using namespace vorla;

TEST(PacingTest, SixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {50, 60, 144}) {
        FramePacer pacer(1.0 / 60);
        int steps = 0;
        for (int frame = 0; frame < hertz * 10; ++frame) {
            // The jitter changes sign each frame and so cancels out: ten seconds still owe 600
            // steps.
            const int due = pacer.advance(1.0 / hertz + (frame % 2 ? 0.001 : -0.001));
            EXPECT_TRUE(hertz != 60 || due == 1) << "jitter must not skip or double a step";
            steps += due;
        }
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
}

TEST(PacingTest, AStallIsMadeUpOnlyInPart) {
    FramePacer pacer(1.0 / 60);
    // Five seconds would owe 300 steps. What exceeds the cap is dropped, so the next call owes
    // nothing.
    EXPECT_EQ(pacer.advance(5), FramePacer::kMostStepsAtOnce);
    EXPECT_EQ(pacer.advance(0), 0);
}

TEST(LetterboxTest, BarsKeepTheFrameWithinItsShapes) {
    // 4:3 is too narrow: 1024 * 9 / 16 = 576, with bars of (768 - 576) / 2 = 96. At 3:1 the width
    // is held to 2 * 1000, with bars of 500.
    EXPECT_EQ(desktop::letterbox({1024, 768}, 16.0f / 9, 2), Rect(0, 96, 1024, 576));
    EXPECT_EQ(desktop::letterbox({1920, 1080}, 16.0f / 9, 2), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(desktop::letterbox({3000, 1000}, 16.0f / 9, 2), Rect(500, 0, 2000, 1000));
}
