/*
 * Pins down the small helpers for text, time, random numbers, collision and frame animation,
 * including their results for odd input. The plain tests compare return values and need no
 * fixture. The animation test builds sprite frames in memory, runs an action in the engine's scene
 * and advances it step by step, reading the sprite's width to learn which frame is shown.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "DevelopmentKit/StringHelper.h"
#include "common/CSafeType.h"
#include "common/CommonHelper.h"
#include "common/RandomEngine.h"
#include "common/Time.h"
#include "common/VisibleRect.h"
#include "engine/core/Console.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

using namespace Common;
using testing::ElementsAre;

namespace {

TEST(Text, ClipsNumbersWithoutRounding) {
    // Surplus decimals are cut, so 3.999 with two becomes 3.99 and not 4.00, and missing ones are
    // filled with zeros, so 2 with three becomes 2.000. An exponent gives an empty text, while a
    // text with two points comes back unchanged.
    const std::tuple<const char*, int, const char*> cases[] = {{"3.999", 2, "3.99"}, {"2", 3, "2.000"},
                                                               {"2.5", 0, "2"},      {"1e5", 2, ""},
                                                               {"", 2, ".00"},       {"1.2.3", 1, "1.2.3"}};
    for (const auto& [text, decimals, clipped] : cases)
        EXPECT_EQ(CommonHelper::ClipFloatString(text, decimals), clipped);
    EXPECT_EQ(CommonHelper::ClipIntString("1.5", 6), "1.5.00");
}

TEST(Text, SplitsReplacesAndGroups) {
    // Empty pieces between separators are kept. After a final separator, the one-character case
    // drops the empty piece and the two-character case keeps it.
    EXPECT_THAT(CommonHelper::StringSplit(",a,,b,", ","), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(CommonHelper::StringSplit("a||b||", "||"), ElementsAre("a", "b", ""));
    std::vector<int> numbers{9};
    // The numbers are appended, so the 9 stays in front. An empty piece and one that is no number
    // both become 0.
    dk::split("1,,x,2", numbers, ",");
    EXPECT_THAT(numbers, ElementsAre(9, 1, 0, 0, 2));
    // Inserted text is not searched again, otherwise this replacement would not end.
    EXPECT_EQ(dk::replace_all_distinct("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(dk::addCommaInNumber(-123456), "-123,456");
    EXPECT_EQ(CommonHelper::String2WString("abc"), L"abc");
}

TEST(Text, HasNoLengthLimit) {
    // 1e300 has 301 digits before the point, and the point and six decimals make 308 characters.
    EXPECT_EQ(CommonHelper::Double2String(1e300).size(), 308u);
    std::vector<std::string> pieces{"stale"};
    // Old contents are discarded. The characters of the separator text count singly and in runs,
    // so the lone semicolon at the end also separates and leaves no empty piece.
    VisibleRect::stringToStringVector(std::string(2000, 'a') + ";, b;", pieces, ";, ");
    EXPECT_THAT(pieces, ElementsAre(std::string(2000, 'a'), "b"));
}

TEST(Time, WritesStampsAndDurations) {
    // In std::tm months count from 0 and years from 1900, so this is March 2016. The -1 leaves
    // daylight saving to the library.
    std::tm moment{
        .tm_sec = 2, .tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 116, .tm_isdst = -1};
    // GetMsByTime yields seconds here, hence the factor 1000. The stamp pads the milliseconds to
    // three digits but no other field.
    EXPECT_EQ(Time::stamp(Time::GetMsByTime(&moment) * 1000 + 45, ':'), "2016-3-7 9:5:2:045");
    EXPECT_EQ(Time::NormalizeTimeString(3599), "59:59");
    EXPECT_EQ(Time::NormalizeTimeString(3661), "1:01:01");
}

TEST(Random, MaskedNumbersHoldTheExtremesAndLeaveTheGameSequenceAlone) {
    vorla::entropy::seed(7);
    const int expected = RandomEngine::RandSmallInt(0, INT_MAX);
    // The same seed must give the same number again although two masked values are made in
    // between. If masking drew from the game's generator, the number would differ.
    vorla::entropy::seed(7);
    EXPECT_EQ(CSafeType<int>(INT_MAX).GetValue(), INT_MAX);
    EXPECT_EQ(CSafeType<long>(LONG_MIN).GetValue(), LONG_MIN);
    EXPECT_EQ(RandomEngine::RandSmallInt(0, INT_MAX), expected);

    std::set<int> seen;
    // The upper bound 2 is excluded. A hundred draws make it practically certain that -1, 0 and 1
    // all turn up.
    for (int draw = 0; draw < 100; ++draw) seen.insert(RandomEngine::RandSmallInt(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

TEST(HitTest, RoundsTheCornersOfTheBox) {
    const auto hits = [](float x, float y) {
        return VisibleRect::checkCollisionWithRect(x, y, 5, 0, 0, 0, 10, 20, 0);
    };
    // The results fit a circle of radius 5 against a box that reaches 20 along x and 10 along y.
    // At the corner (20, 10) the offset (3, 4) is exactly 5 away and still hits, while (4, 4) is
    // about 5.66 away and misses.
    EXPECT_TRUE(hits(25, 0));
    EXPECT_FALSE(hits(0, 16));
    EXPECT_TRUE(hits(23, 14));
    EXPECT_FALSE(hits(24, 14));
}

using Animation = EngineTest;

// Explosions, the cannon's fire and the spinners play numbered frames, one run each, also backwards.
TEST_F(Animation, ShowsEachNumberedFrameForItsTimeInEitherDirection) {
    // Frames without a picture, as wide and high as their number.
    const auto frame = [](const char* pattern, int number) {
        const std::string side = "<real>" + std::to_string(number) + "</real>";
        const std::string zeros = "<real>0</real><real>0</real>";
        return "<key>" + vorla::format(pattern, number) + "</key><dict><key>rect</key><array>" + zeros +
               side + side + "</array><key>trim</key><array>" + zeros + "</array><key>size</key><array>" +
               side + side + "</array></dict>";
    };
    std::string frames;
    for (const int number : {1, 2, 3, 4})
        frames += frame("boom%d.png", number) + frame("fire_%d.png", number);
    ASSERT_TRUE(vorla::SpriteFrameCache::getInstance()->addSpriteFrames(
        "frames.plist", "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>", nullptr));

    struct Case {
        const char* name;
        int first;
        int last;
        float delay;
        int framesEach;  ///< Of the 60 a second.
        std::vector<float> shown;
    };
    // A delay of 0 falls back to 5 steps a frame. The name fire_ has no pattern, yet it finds
    // fire_2.png to fire_4.png.
    const Case kCases[] = {{"boom%d.png", 3, 1, 0, 5, {3, 2, 1}},
                           {"fire_", 2, 4, 1.0f / 30, 2, {2, 3, 4}},
                           {"boom%d.png", 4, 4, 0.1f, 6, {4}}};
    for (const Case& test : kCases) {
        vorla::Sprite* sprite = vorla::Sprite::create();
        m_Scene->addChild(sprite);
        sprite->runAction(VisibleRect::createAnimate(test.name, test.first, test.last, test.delay));
        std::vector<float> shown;
        // The first case takes 5 * 3 = 15 steps and is sampled after steps 1, 6 and 11, which
        // gives the widths 3, 2 and 1.
        for (std::size_t frame = 0; frame < test.framesEach * test.shown.size(); ++frame) {
            step();
            if (frame % test.framesEach == 0) shown.push_back(sprite->getContentSize().width);
        }
        EXPECT_EQ(shown, test.shown) << test.name << " " << test.first;
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "a single run";
        step(30);
        EXPECT_EQ(sprite->getContentSize().width, test.shown.back()) << "the last frame stays";
    }
}

}  // namespace
