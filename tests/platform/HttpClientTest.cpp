#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "NetworkTest.h"
#include "engine/net/HttpClient.h"

using namespace vorla;

namespace {

/// Makes requests whose completions count their calls. What a completion captures lives as long as
/// some part of the client may still run it, so `released` tells that no thread holds the request.
class Requests {
public:
    HttpRequest to(const std::string& url) {
        return {url, "", [this, token = m_Token](HttpClient*, const HttpResponse*) { ++m_Completions; }};
    }

    bool released() const { return m_Token.use_count() == 1; }
    /// Once a request is under way, its thread holds two copies of it until it ends.
    bool heldByOneOtherCopy() const { return m_Token.use_count() == 2; }
    int completions() const { return m_Completions; }

private:
    std::shared_ptr<int> m_Token = std::make_shared<int>();
    int m_Completions = 0;
};

/// Blocks until the condition holds, without stepping frames. False if it never does.
bool waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

class HttpClientTest : public NetworkTest {};

TEST_F(HttpClientTest, ShutdownEndsRequestsThatHangAndWaitsForEveryThread) {
    m_Server.serve("/small", "answer");
    HttpClient client;
    Requests immediate;
    Requests queued;
    client.sendImmediate(immediate.to(LoopbackServer::silentUrl()));
    client.sendImmediate(immediate.to(m_Server.url("/small")));
    client.send(queued.to(LoopbackServer::silentUrl()));
    client.send(queued.to(m_Server.url("/small")));

    client.shutdown();
    // A quick answer may already wait for the main thread, which drops it.
    step();
    EXPECT_TRUE(immediate.released());
    EXPECT_TRUE(queued.released());
    EXPECT_EQ(immediate.completions() + queued.completions(), 0);
}

TEST_F(HttpClientTest, NothingArrivesOrGoesOutOnceShutDown) {
    m_Server.serve("/small", "answer");
    HttpClient client;
    Requests early;
    client.sendImmediate(early.to(m_Server.url("/small")));
    // Then only the completion that waits for the main thread holds it.
    ASSERT_TRUE(waitFor([&] { return m_Server.requestsFor("/small") == 1 && early.heldByOneOtherCopy(); }));

    client.shutdown();
    Requests late;
    client.send(late.to(m_Server.url("/small")));
    client.sendImmediate(late.to(m_Server.url("/small")));
    EXPECT_TRUE(late.released());
    step();
    EXPECT_EQ(early.completions(), 0);
    EXPECT_TRUE(early.released());
    EXPECT_EQ(m_Server.requestsFor("/small"), 1);
}

TEST_F(HttpClientTest, TheProcessEndsOnlyAfterTheSharedClientsThreads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string silent = LoopbackServer::silentUrl();
    EXPECT_EXIT(
        {
            // Says so once the last copy of the request is gone; the request holds the only one.
            std::shared_ptr<int> token(new int, [](const int* value) {
                std::fputs("request released\n", stderr);
                delete value;
            });
            HttpClient::getInstance()->sendImmediate(
                {silent, "", [token = std::move(token)](HttpClient*, const HttpResponse*) {}});
            std::exit(0);
        },
        testing::ExitedWithCode(0), "request released");
}

TEST_F(HttpClientTest, AnswersArriveOnTheMainThreadWithTheirBodies) {
    m_Server.serve("/small", "answer");
    HttpClient client;
    std::mutex mutex;
    std::vector<std::pair<std::thread::id, std::string>> arrived;
    const HttpRequest request{m_Server.url("/small"), "", [&](HttpClient*, const HttpResponse* response) {
                                  const std::lock_guard lock(mutex);
                                  arrived.emplace_back(std::this_thread::get_id(), response->body);
                              }};
    client.send(request);
    client.sendImmediate(request);
    ASSERT_TRUE(stepUntil([&] {
        const std::lock_guard lock(mutex);
        return arrived.size() == 2;
    }));
    const std::pair main{std::this_thread::get_id(), std::string("answer")};
    EXPECT_EQ(arrived, std::vector(2, main));
}
