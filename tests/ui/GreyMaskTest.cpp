/*
 * Draws a grey mask over a white screen into an offscreen view and reads pixels back, first with
 * the mask untouched and then with a lit hole in it.
 */
#include "engine/scene/LayerColor.h"
#include "offscreen/OffscreenView.h"
#include "shell/widgets/WidgetGreyMaskLayer.h"
#include "support/EngineTest.h"

using namespace vorla;

namespace {

/// A white screen, drawn.
class GreyMaskTest : public EngineTest {
protected:
    std::unique_ptr<View> makeView() override { return std::make_unique<OffscreenView>(kScreen); }

    void SetUp() override {
        EngineTest::SetUp();
        m_Scene->addChild(LayerColor::create({255, 255, 255, 255}));
        m_Mask = vorla::create<WidgetGreyMaskLayer>();
        m_Scene->addChild(m_Mask);
    }

    /// How bright the screen is there, 0 to 255.
    static int brightnessAt(Vec2 point) {
        Director::getInstance()->draw();
        // The cast relies on makeView above having supplied the view. Over white a grey mask
        // leaves all channels alike, so green stands for brightness.
        return static_cast<OffscreenView*>(Director::getInstance()->getView())->colorAt(point).g;
    }

    WidgetGreyMaskLayer* m_Mask = nullptr;
};

}  // namespace

TEST_F(GreyMaskTest, ItDimsTheWholeScreenUntilARoundHoleIsCutIntoIt) {
    for (const Vec2 point : {Vec2{100, 100}, Vec2{2, 2}, Vec2{198, 198}})
        EXPECT_NEAR(brightnessAt(point), 102, 1);

    // A hole as wide as the span from the first to the second point.
    const Vec2 span[] = {{50, 0}, {110, 0}};
    // The span runs from x 50 to 110, so the hole is 60 wide with a radius of 30 around (100,
    // 100). Points 26 away stay at 255 and the one 34 away is dark: alpha 204 lets a fifth of the
    // white through, 255 * 51 / 255 = 51.
    m_Mask->SetLightArea(span, {100, 100}, {0, 0, 0, 204});
    struct Case {
        Vec2 point;
        int brightness;
    };
    for (const Case& seen : {Case{{100, 100}, 255}, Case{{126, 100}, 255}, Case{{100, 74}, 255},
                             Case{{134, 100}, 51}, Case{{2, 2}, 51}}) {
        EXPECT_NEAR(brightnessAt(seen.point), seen.brightness, 1) << seen.point.x << ", " << seen.point.y;
    }
}
