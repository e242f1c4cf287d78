/*
 * Runs the baker as a separate process on small source trees and checks the package it leaves
 * behind. Each test writes scripts or data under `sources`, calls `runBaker`, and then reads the
 * files, the pictures or the output. All of it lies in one temporary folder, which `TearDown`
 * removes. The cache is there too, so a second run within a test is an incremental one.
 */
#include <gmock/gmock.h>
#include <unistd.h>
#include <webp/decode.h>

#include <pugixml.hpp>

#include "tools/bake/Files.h"
#include "tools/bake/Process.h"
#include "tools/bake/art/Image.h"

using namespace bake;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A script whose line 3 is `body`.
std::string script(const std::string& body) {
    return "from kit.package import frame, single\ndef pictures():\n    " + body + "\n";
}

class BakeTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(sources / "art");
        // The scripts import `kit.package`, so the kit has to lie beside them.
        fs::copy(TAVO_ART_KIT, sources / "art/kit");
    }
    void TearDown() override { fs::remove_all(root); }

    ProcessResult runBaker() const {
        return runProcess(
            {TAVO_BAKER, "--resources", sources, "--package", package, "--cache", root / "cache"});
    }

    Image picture(const fs::path& name) const {
        const std::string file = readFile(package / name);
        const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
        int width = 0, height = 0;
        WebPGetInfo(bytes, file.size(), &width, &height);
        Image image{width, height};
        // The last two arguments are the buffer's size and the length of a row, both in bytes at
        // four to a pixel.
        WebPDecodeRGBAInto(bytes, file.size(), image.pixels.at(0).data(), 4 * image.pixels.size(), 4 * width);
        return image;
    }

    // Declared before the two paths below, which are built from it in this order.
    fs::path root = testing::TempDir() + "tavo-bake-" + std::to_string(getpid());
    fs::path sources = root / "sources";
    fs::path package = root / "package";
};

TEST_F(BakeTest, AFrameIsTrimmedAndItsClearRimKeepsItsColour) {
    // The rectangle spans 5 to 9 by 10 to 16 points. At density 2 that is 8 by 12 pixels, starting
    // at 10, 20.
    writeFile(sources / "art/play/a.py",
              script(R"(yield frame("g#", "a.png", 20, 30, '<path d="M5 10h4v6h-4z" fill="red"/>', 2))"));
    ASSERT_TRUE(runBaker().succeeded);

    pugi::xml_document plist;
    plist.load_file((package / "autores/g#0.plist").c_str());
    std::vector<int> numbers;
    for (const auto& real : plist.select_nodes("//real")) numbers.push_back(real.node().text().as_int());
    // Position, size, offset and full size. A rim of one pixel on each side makes 8 by 12 into 10
    // by 14 and moves the offset from 10, 20 to 9, 19. The full 20 by 30 points are 40 by 60
    // pixels.
    EXPECT_THAT(numbers, ElementsAre(2, 2, 10, 14, 9, 19, 40, 60));

    const Image page = picture("autores/g#0.webp");
    // The frame starts at 2 and its rim takes one pixel, so the shape's first pixel is at 3.
    EXPECT_EQ(page.at(3, 3), (Pixel{255, 0, 0, 255}));
    // Clear but still red: filtering at the edge mixes in the colour of clear pixels, and black
    // there would show as a dark fringe.
    EXPECT_EQ(page.at(0, 0), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(readFile(package / "densities.txt"), "2 g#0.webp\n");
}

TEST_F(BakeTest, FramesThatOverflowAPageOpenTheNext) {
    // 2726 points are 4089 pixels, so that either frame leaves no room for the other.
    writeFile(sources / "art/play/a.py", script(R"(for name, w, h in ("wide", 2726, 6), ("tall", 6, 2726):
        yield frame("g#", name, w, h, f'<rect width="{w}" height="{h}"/>'))"));
    ASSERT_TRUE(runBaker().succeeded);
    // The script yields "wide" first, yet "tall" gets the first page: the order of the script does
    // not decide the packing.
    EXPECT_THAT(readFile(package / "autores/g#0.plist"), HasSubstr("tall"));
    EXPECT_THAT(readFile(package / "autores/g#1.plist"), HasSubstr("wide"));
}

TEST_F(BakeTest, FollowsChangesToImportsAndDataAndDropsStaleFiles) {
    writeFile(sources / "art/play/a.py", script(R"(from play.paint import FILL
    yield single("a.webp", 2, 2, f'<rect width="2" height="2" fill="{FILL}"/>'))"));
    writeFile(sources / "art/play/paint.py", "FILL = 'red'");
    ASSERT_TRUE(runBaker().succeeded);
    // With nothing changed, the baker has nothing to say.
    EXPECT_EQ(runBaker().output, "");

    // From here on the colour comes from a file that the script opens itself. In the second round
    // only that file changes, so lime appears only if the baker tracks what a script reads as well
    // as what it imports.
    writeFile(sources / "art/play/paint.py", "FILL = open(__file__ + '.txt').read()");
    for (const auto& [fill, pixel] :
         {std::pair{"blue", Pixel{0, 0, 255, 255}}, {"lime", Pixel{0, 255, 0, 255}}}) {
        writeFile(sources / "art/play/paint.py.txt", fill);
        ASSERT_TRUE(runBaker().succeeded);
        EXPECT_EQ(picture("a.webp").at(0, 0), pixel);
    }
    // Running the scripts must leave no bytecode among the sources.
    EXPECT_FALSE(fs::exists(sources / "art/play/__pycache__"));

    fs::remove(sources / "art/play/a.py");
    ASSERT_TRUE(runBaker().succeeded);
    EXPECT_FALSE(fs::exists(package / "a.webp"));
}

TEST_F(BakeTest, AFaultFailsTheBakeWithItsFileAndLine) {
    const std::pair<std::string, std::string> faults[] = {
        {"art/play/a.py", script("yield 1 / 0")},
        {"art/play/a.py", script("yield )")},
        {"art/play/a.py", script("yield single('a.webp', 9, 9, '<g>')")},
        {"art/play/a.py", script("yield single('../a.webp', 9, 9, '')")},
        {"art/play/a.py", script("yield frame('g', 'a', 9000, 9, '')")},
        {"art/play/a.py", script("yield frame('g', 'a', 9, 9, '', 1.2)")},
        {"art/play/a.py", script("yield single('a.webp', 9, 9, '', 0.8)")},
        {"art/play/a.py", script("yield from [frame('g', 'a', 9, 9, '')] * 2")},
        {"particles/a.particle", "count 1\n# Slow.\nlife long"},
        {"particles/a.particle", "count 1\nlife 1\ntexture unknown.webp"},
        {"sound/a.sound", "\n\nsynth 1 kazoo\npeak -3"},
        {"data/uiconfig", "{\n\n]"},
    };
    for (const auto& [file, text] : faults) {
        writeFile(sources / file, text);
        const ProcessResult result = runBaker();
        EXPECT_FALSE(result.succeeded) << text;
        EXPECT_THAT(result.output, HasSubstr(file + ":3: ")) << text;
        // Otherwise this fault would still be there to fail the next run.
        fs::remove(sources / file);
    }
}

TEST_F(BakeTest, NeverClearsAFolderThatIsNotAPackage) {
    // The folder holds something that no bake put there, so the run must stop before it deletes
    // anything.
    writeFile(package / "diary.txt", "precious");
    EXPECT_FALSE(runBaker().succeeded);
    EXPECT_TRUE(fs::exists(package / "diary.txt"));
}

}  // namespace
