#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"

/// A running, empty scene of 200 x 200 points, a seed, and a temporary folder that is both the package
/// and the writable directory. Frames are stepped by hand.
class EngineTest : public testing::Test {
protected:
    static constexpr vorla::Size kScreen{200, 200};

    void SetUp() override;
    void TearDown() override;

    /// No display, unless a subclass gives one.
    virtual std::unique_ptr<vorla::View> makeView();

    static void step(int frames = 1);
    static void drag(vorla::Vec2 from, vorla::Vec2 to);
    static void tap(vorla::Vec2 point) { drag(point, point); }

    vorla::Scene* m_Scene = nullptr;
    std::string m_Folder;  ///< Ends in "/".
};
