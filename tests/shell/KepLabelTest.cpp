#include "engine/render/SpriteFrameCache.h"
#include "shell/widgets/KepLabel.h"
#include "support/PackageTest.h"

using namespace vorla;

namespace {

/// Glyphs of the prefix "P" that differ in width, so that each shows which frame it was made from.
class KepLabelTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        const std::pair<const char*, Size> kGlyphs[] = {
            {"P0.png", {10, 20}},   {"P1.png", {6, 16}},  {"P2.png", {8, 16}},    {"P3.png", {9, 16}},
            {"Pplus.png", {12, 9}}, {"Pdot.png", {4, 4}}, {"Pcoma.png", {3, 12}}, {"PA.png", {14, 16}}};
        std::string frames;
        for (const auto& [name, size] : kGlyphs) {
            const std::string w = std::to_string(size.width), h = std::to_string(size.height);
            frames +=
                "<key>" + std::string(name) +
                "</key><dict><key>rect</key><array><real>0</real><real>0</real><real>" + w + "</real><real>" +
                h + "</real></array><key>trim</key><array><real>0</real><real>0</real>" +
                "</array><key>size</key><array><real>" + w + "</real><real>" + h + "</real></array></dict>";
        }
        pack("glyphs.plist", "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("glyphs.plist", nullptr);
        for (const auto& [name, size] : kGlyphs)
            ASSERT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame(name)->getSize(), size) << name;
    }

    static float widthOf(const std::string& frame) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)->getSize().width;
    }

    /// Each glyph's left edge and width, left to right.
    static std::vector<std::pair<float, float>> glyphsOf(const KepLabel& label) {
        std::vector<std::pair<float, float>> glyphs;
        for (const Node* glyph : label.getChildren()) {
            EXPECT_EQ(glyph->getAnchorPoint(), anchor::kBottomLeft);
            EXPECT_EQ(glyph->getPositionY(), 0);
            glyphs.emplace_back(glyph->getPositionX(), glyph->getContentSize().width);
        }
        return glyphs;
    }

    /// The row that the frames would make, edge to edge.
    static std::vector<std::pair<float, float>> row(const std::vector<std::string>& frames) {
        std::vector<std::pair<float, float>> glyphs;
        float x = 0;
        for (const std::string& frame : frames) {
            glyphs.emplace_back(x, widthOf(frame));
            x += widthOf(frame);
        }
        return glyphs;
    }
};

}  // namespace

TEST_F(KepLabelTest, GlyphsSitEdgeToEdgeAndTheLabelIsAsHighAsTheZero) {
    struct Case {
        const char* text;
        std::vector<std::string> frames;
    };
    const Case kCases[] = {
        {"1203", {"P1.png", "P2.png", "P0.png", "P3.png"}},
        {"+10", {"Pplus.png", "P1.png", "P0.png"}},
        {"1.2", {"P1.png", "Pdot.png", "P2.png"}},
        {"3:01", {"P3.png", "Pcoma.png", "P0.png", "P1.png"}},
        {"A2", {"PA.png", "P2.png"}},
        {"", {}},
    };
    const float zeroHeight =
        SpriteFrameCache::getInstance()->getSpriteFrameByName("P0.png")->getSize().height;
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.text);
        KepLabel* label = KepLabel::create("P");
        label->setString(test.text);
        const auto expected = row(test.frames);
        EXPECT_EQ(glyphsOf(*label), expected);
        const float width = expected.empty() ? 0 : expected.back().first + expected.back().second;
        EXPECT_EQ(label->getContentSize(), Size(width, zeroHeight));
    }

    KepLabel* number = KepLabel::create("P");
    number->setNumber(1203);
    EXPECT_EQ(glyphsOf(*number), row({"P1.png", "P2.png", "P0.png", "P3.png"}));
    number->setNumber(0);
    EXPECT_EQ(glyphsOf(*number), row({"P0.png"}));
}

TEST_F(KepLabelTest, ANegativeNumberOrAnOuterDotLeavesTheSizeAlone) {
    KepLabel* label = KepLabel::create("P");
    label->setNumber(12);
    const Size shown = label->getContentSize();
    label->setNumber(-5);
    EXPECT_EQ(glyphsOf(*label), row({"P1.png", "P2.png"}));

    for (const char* text : {".5", "5."}) {
        label->setString(text);
        EXPECT_TRUE(label->getChildren().empty()) << text;
        EXPECT_EQ(label->getContentSize(), shown) << text;
    }
}
