/*
 * Drives the shared picture loader against a local HTTP server, stepping frames until a download
 * has taken effect. The fixture serves one tiny real picture and one text that is no picture.
 * Progress is read from the texture under a tag and from counted log lines, and each test uses its
 * own tag.
 */
#include <webp/encode.h>

#include "NetworkTest.h"
#include "platform/ImageFromNetwork.h"

using namespace vorla;

class ImageLoaderTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        const std::uint8_t pixels[2 * 3 * 4] = {};
        std::uint8_t* encoded = nullptr;
        // Two by three pixels of four bytes, so a row takes 8 bytes. The encoder allocates the
        // result, which is copied into a string before WebPFree.
        const std::size_t size = WebPEncodeLosslessRGBA(pixels, 2, 3, 2 * 4, &encoded);
        m_Server.serve("/pic.webp", std::string(reinterpret_cast<const char*>(encoded), size));
        WebPFree(encoded);
        m_Server.serve("/text.webp", "not a picture");
    }

    int linesStarting(std::string_view start) {
        return static_cast<int>(
            std::ranges::count_if(log(), [&](const std::string& line) { return line.starts_with(start); }));
    }

    static ImageFromNetwork* loader() { return ImageFromNetwork::getInstance(); }
};

TEST_F(ImageLoaderTest, APictureBecomesATextureUnderItsTagAndNothingElse) {
    loader()->addRequest("head", m_Server.url("/pic.webp"));
    EXPECT_EQ(loader()->getFixedIdTexture("head"), nullptr) << "before it has arrived";
    ASSERT_TRUE(stepUntil([&] { return loader()->getFixedIdTexture("head"); }));
    EXPECT_EQ(loader()->getFixedIdTexture("head")->getPixelSize(), (Size{2, 3}));
    EXPECT_TRUE(m_Scene->getChildren().empty());
    EXPECT_EQ(loader()->getFixedIdTexture("other"), nullptr);

    // A new request under the tag drops the old picture at once; one that does not decode gives none.
    loader()->addRequest("head", m_Server.url("/text.webp"));
    EXPECT_EQ(loader()->getFixedIdTexture("head"), nullptr);
    // The first picture's line still counts, so the second one marks the end of this download.
    ASSERT_TRUE(stepUntil([&] { return linesStarting("tag of head picture completed") == 2; }));
    step();
    EXPECT_EQ(loader()->getFixedIdTexture("head"), nullptr);
}

TEST_F(ImageLoaderTest, AFailedDownloadIsTriedThreeTimesInAll) {
    loader()->addRequest("gone", m_Server.url("/gone.webp"));
    ASSERT_TRUE(stepUntil([&] { return linesStarting("error buffer: ") == 3; }));
    // Extra frames give a fourth attempt the chance to show itself.
    step(5);
    EXPECT_EQ(m_Server.requestsFor("/gone.webp"), 3);
    EXPECT_EQ(linesStarting("tag of gone request again !!!"), 2);
    EXPECT_EQ(loader()->getFixedIdTexture("gone"), nullptr);
}
