#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "LoopbackServer.h"
#include "support/PackageTest.h"

/// A package test with a server on the loopback address, and every console line kept.
class NetworkTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        vorla::console::setSink([this](vorla::console::Level, std::string_view line) {
            const std::lock_guard lock(m_LogMutex);
            m_Log.emplace_back(line);
        });
    }

    void TearDown() override {
        vorla::console::setSink({});
        PackageTest::TearDown();
    }

    /// Steps frames until the condition holds, while transfers run in the background. False if it never does.
    static bool stepUntil(const std::function<bool()>& condition) {
        constexpr int kPatience = 3000;  // Frames of a few milliseconds: far more than loopback needs.
        for (int frame = 0; frame < kPatience; ++frame) {
            if (condition()) return true;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return condition();
    }

    std::vector<std::string> log() {
        const std::lock_guard lock(m_LogMutex);
        return m_Log;
    }

    /// Whether a line begins so.
    bool logged(std::string_view start) {
        const std::lock_guard lock(m_LogMutex);
        return std::ranges::any_of(m_Log, [&](const std::string& line) { return line.starts_with(start); });
    }

    LoopbackServer m_Server;

private:
    std::mutex m_LogMutex;
    std::vector<std::string> m_Log;
};
