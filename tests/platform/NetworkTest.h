#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "LoopbackServer.h"
#include "support/PackageTest.h"

/// How long a wait for the network lasts at most. It is only there to end a test that hangs: a busy machine
/// may need far more than loopback does.
inline constexpr std::chrono::seconds kNetworkPatience{60};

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
        const auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return true;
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
