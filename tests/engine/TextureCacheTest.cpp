/*
 * Checks how the texture cache loads, shares and drops pictures, and that the worker runs its jobs
 * side by side. Pictures are written as real WebP files into m_Folder, and their size in pixels
 * tells which file a texture was decoded from. Background loads are collected by
 * waitForPendingLoads followed by step(), so results are read only after both.
 */
#include <webp/encode.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "engine/core/Console.h"
#include "engine/core/Worker.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "offscreen/OffscreenView.h"
#include "support/EngineTest.h"

using namespace vorla;

namespace {

class TextureCacheTest : public EngineTest {
protected:
    std::unique_ptr<View> makeView() override { return std::make_unique<OffscreenView>(kScreen); }

    /// A picture of one colour.
    void packPicture(const std::string& name, int width, int height) {
        // Four bytes a pixel, all opaque white. The cast makes the product a size_t before it can
        // overflow an int.
        const std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4, 255);
        std::uint8_t* encoded = nullptr;
        // The encoder allocates the buffer, which has to be given back with WebPFree.
        const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &encoded);
        ASSERT_TRUE(FileUtils::writeFile(m_Folder + name, {reinterpret_cast<const char*>(encoded), size}));
        WebPFree(encoded);
    }

    /// What a background load hands over, once the frame after it has run.
    static Handle<Texture> loaded(const std::string& name) {
        Handle<Texture> texture;
        int completions = 0;
        TextureCache::getInstance()->addImageAsync(name, [&](Texture* given) {
            texture = given;
            ++completions;
        });
        // The callback writes to locals of this function, so the load must be over before it
        // returns.
        TextureCache::getInstance()->waitForPendingLoads();
        step();
        EXPECT_EQ(completions, 1) << name;
        return texture;
    }

    // No texture gives an empty size, so failed loads can be recorded and compared like the
    // others.
    static Size pixelsOf(const Texture* texture) { return texture ? texture->getPixelSize() : Size{}; }
};

}  // namespace

TEST_F(TextureCacheTest, APictureRemovedAndAskedForInTheSameStepIsTakenBackNotDecodedAgain) {
    TextureCache& cache = *TextureCache::getInstance();
    packPicture("shared.webp", 2, 3);
    // The handle returned by loaded() ends with this statement, so from here the test itself does
    // not keep the texture alive.
    Weak<Texture> first = loaded("shared.webp").get();
    ASSERT_EQ(pixelsOf(first), Size(2, 3));

    // A new file of the same name shows which requests decode it.
    packPicture("shared.webp", 4, 4);
    // The texture can no longer be found but lives until the step ends. Asking again before then
    // revives it and runs the callback inside addImageAsync; a fresh decode would have given 4 by
    // 4.
    cache.removeTexture("shared.webp");
    EXPECT_EQ(cache.findTexture("shared.webp"), nullptr);
    Texture* again = nullptr;
    cache.addImageAsync("shared.webp", [&](Texture* given) { again = given; });
    EXPECT_EQ(again, first.get()) << "handed over at once";
    EXPECT_EQ(cache.findTexture("shared.webp"), first.get());

    // This time nobody asks before the step, so the texture goes and the next load reads the new
    // file.
    cache.removeTexture("shared.webp");
    step();
    EXPECT_FALSE(first) << "let go after the step";
    EXPECT_EQ(pixelsOf(loaded("shared.webp")), Size(4, 4));
}

TEST_F(TextureCacheTest, EveryPictureOfABurstArrivesOnceAndADamagedOneAsNull) {
    constexpr int kPictures = 12;
    // Each picture has a width of its own, number + 1, so a texture handed to the wrong callback
    // shows up as a wrong size.
    for (int number = 0; number < kPictures; ++number) packPicture(format("p%d.webp", number), number + 1, 1);
    ASSERT_TRUE(FileUtils::writeFile(m_Folder + "damaged.webp", "RIFF"));

    std::map<std::string, std::vector<Size>> arrived;
    const auto request = [&](const std::string& name) {
        TextureCache::getInstance()->addImageAsync(
            name, [&arrived, name](Texture* texture) { arrived[name].push_back(pixelsOf(texture)); });
    };
    for (int number = 0; number < kPictures; ++number) request(format("p%d.webp", number));
    request("damaged.webp");
    request("p0.webp");  // Joins the load under way.
    EXPECT_TRUE(arrived.empty()) << "nothing arrives during the request";
    TextureCache::getInstance()->waitForPendingLoads();
    step();

    for (int number = 0; number < kPictures; ++number) {
        // p0 was requested twice, so its callbacks must bring two entries of 1 by 1; the others
        // bring one each.
        const std::vector<Size> expected(number == 0 ? 2 : 1, Size(number + 1, 1));
        EXPECT_EQ(arrived[format("p%d.webp", number)], expected) << number;
    }
    // The damaged file still gets its one callback, with null, so a caller waiting for it is not
    // left hanging.
    EXPECT_EQ(arrived["damaged.webp"], std::vector<Size>{Size{}});
}

TEST(WorkerTest, ThreadsRunJobsSideBySideAndIdleMeansAllAreDone) {
    constexpr int kThreads = 3;
    std::mutex mutex;
    std::condition_variable changed;
    int waiting = 0;
    std::atomic<int> met = 0;
    std::atomic<int> done = 0;
    {
        // The worker lives in an inner block, so it is destroyed before the mutex, condition and
        // counters that its jobs use by reference.
        Worker worker(kThreads);
        // Each of the first jobs waits for the others: they meet only if they run at the same time.
        for (int job = 0; job < kThreads; ++job) {
            worker.post([&] {
                std::unique_lock lock(mutex);
                ++waiting;
                changed.notify_all();
                // Waiting releases the mutex so that the other jobs can count themselves in. With
                // too few threads the wait ends after 30 seconds and met falls short, so the test
                // fails instead of hanging.
                if (changed.wait_for(lock, std::chrono::seconds(30), [&] { return waiting == kThreads; }))
                    ++met;
            });
        }
        // More jobs than threads, so waitUntilIdle must cover queued jobs as well as running ones.
        for (int job = 0; job < 100; ++job) worker.post([&] { ++done; });
        worker.waitUntilIdle();
        EXPECT_EQ(met, kThreads);
        EXPECT_EQ(done, 100);
    }
}

TEST_F(TextureCacheTest, PicturesNeededAtOnceAreAllThereWhenTheCallReturns) {
    TextureCache& cache = *TextureCache::getInstance();
    packPicture("bar.webp", 3, 1);
    packPicture("balls.webp", 1, 3);
    // Loaded beforehand: finding the same pointer afterwards shows that addImages kept the texture
    // instead of replacing it.
    const Texture* early = cache.addImage("bar.webp");
    cache.addImages({"bar.webp", "balls.webp", "missing.webp"});
    EXPECT_EQ(cache.findTexture("bar.webp"), early);
    EXPECT_EQ(pixelsOf(cache.findTexture("balls.webp")), Size(1, 3));
    // A missing file is not entered in the cache and does not keep the others from loading.
    EXPECT_EQ(cache.findTexture("missing.webp"), nullptr);
}
