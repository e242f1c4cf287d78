#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "harness/Harness.h"

/// The real game, launched on an empty save folder of its own, which goes when the test ends. Errors
/// on the console reach the test's output.
class FreshGameTest : public testing::Test {
protected:
    /// The settings' save folder is replaced by the new one.
    explicit FreshGameTest(Harness::Settings settings = {});
    ~FreshGameTest() override;

    std::string m_Folder;  ///< With a closing "/".
    std::optional<Harness> m_Game;
};
