/*
 * Fills the scrolling map with drifting clouds. addClouds puts one layer on the scroll node and
 * has randomAddCloud fill four stacked bands of it; that splits a band into equal cells, places
 * one cloud near the middle of each cell and lets setAdrift animate it without end.
 */
#include "ui/UIMapScene.h"

#include "common/RandomEngine.h"
#include "engine/core/Entropy.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/ScreenParts.h"

using namespace vorla;

namespace {

constexpr char kCommonCloud[] = "maps_cloud1.png";
constexpr char kRareCloud[] = "maps_cloud2.png";

enum class Motion { Swell = 1, Drift = 2, Both = 3 };

int randomInt(int low, int end) {
    return Common::RandomEngine::RandSmallInt(low, end, entropy::Stream::Looks);
}

float randomFloat(float low, float end) {
    return Common::RandomEngine::RandSmallFloat(low, end, entropy::Stream::Looks);
}

// Keeps to the middle 40 percent: start 0 and length 100 give 30 to 70. Clouds in neighbouring
// cells thus start at least 0.6 of a cell apart.
float nearMiddleOf(float start, float length) {
    return randomFloat(start + 0.3f * length, start + 0.7f * length);
}

void setAdrift(Node* cloud) {
    const auto motion = static_cast<Motion>(randomInt(1, 4));
    const float seconds = randomFloat(2, 2.5f);
    if (motion != Motion::Drift) {
        cloud->runAction(act::forever(act::sequence(act::scaleTo(seconds, 1.1f), act::scaleTo(seconds, 1))));
    }
    if (motion != Motion::Swell) {
        // moveBy is relative, so going back by the same amount keeps the cloud from wandering
        // further with each round.
        const Vec2 drift{randomFloat(10, 50), 0};
        cloud->runAction(
            act::forever(act::sequence(act::moveBy(seconds, drift), act::moveBy(seconds, -drift))));
    }
}

}  // namespace

void UIMapScene::addClouds(Node* scroll, float startX) {
    const Size size = scroll->getContentSize();
    Node* layer = Layer::create();
    layer->setContentSize(size);
    scroll->addChild(layer);

    constexpr int kBands = 4;
    const float bandHeight = size.height / kBands;
    for (int band = kBands; band > 0; --band) {
        randomAddCloud(layer, startX, size.width, (band - 1) * bandHeight, band * bandHeight);
    }
}

void UIMapScene::randomAddCloud(Node* layer, float x0, float x1, float y0, float y1) {
    // A range of 1000 and a frame 200 wide give 1000 / 160 = 6.25, cut to 6, plus 1: seven cells,
    // each narrower than 0.8 of the frame.
    const int count = static_cast<int>((x1 - x0) / (0.8f * screen::frameSize(kRareCloud).width)) + 1;
    if (count <= 0) return;
    const float step = (x1 - x0) / count;
    for (int i = 0; i < count; ++i) {
        Node* cloud = Sprite::createWithSpriteFrameName(randomInt(1, 100) <= 70 ? kCommonCloud : kRareCloud);
        cloud->setPosition({nearMiddleOf(x0 + i * step, step), nearMiddleOf(y0, y1 - y0)});
        layer->addChild(cloud);
        setAdrift(cloud);
    }
}
