#include <gtest/gtest.h>

#include <filesystem>

#include "NetworkTest.h"
#include "engine/net/Downloader.h"

using namespace vorla;
namespace fs = std::filesystem;

namespace {

/// Whether this process holds the file open.
bool isOpen(const fs::path& file) {
    const fs::path wanted = fs::canonical(file);
    std::error_code error;
    for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd", error)) {
        if (fs::read_symlink(descriptor.path(), error) == wanted) return true;
    }
    return false;
}

}  // namespace

using DownloaderTest = NetworkTest;

TEST_F(DownloaderTest, GoingEndsItsBatchesAndWaitsForThem) {
    int calls = 0;
    auto downloader = std::make_shared<Downloader>(Downloader::Callbacks{
        .onError = [&](const Downloader::Error&) { ++calls; },
        .onProgress = [&](double, double, const std::string&, const std::string&) { ++calls; },
        .onSuccess = [&](const std::string&, const std::string&, const std::string&) { ++calls; },
    });
    const std::string target = m_Folder + "silent.bin";
    downloader->batchDownloadAsync({{"silent", {LoopbackServer::silentUrl(), target, "silent"}}}, "batch");
    const fs::path temporary = target + Downloader::kTemporarySuffix;
    ASSERT_TRUE(stepUntil([&] { return fs::exists(temporary) && isOpen(temporary); }));

    downloader.reset();
    EXPECT_FALSE(isOpen(temporary));
    step();
    EXPECT_EQ(calls, 0);
}
