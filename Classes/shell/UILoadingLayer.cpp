#include "shell/UILoadingLayer.h"

#include <algorithm>

#include "common/VisibleRect.h"
#include "data/DataSave.h"
#include "data/Level.h"
#include "engine/core/Console.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "platform/ADCall.h"
#include "platform/PlatformInterface.h"

using namespace vorla;

namespace {

constexpr float kPercentPerSecond = 50;
constexpr Vec2 kAdCornerFromCentre{-430, -342.3f};
constexpr int kBallFrames = 30;
constexpr float kSecondsPerBallFrame = 0.06f;

// The jumping wave: each ball leaves a little after the one before it.
constexpr float kBallLag = 0.12f;
constexpr float kJumpSeconds = 0.24f;
constexpr float kRestBetweenWaves = 0.5f;

struct Atlas {
    const char* plist;
    const char* picture;
};
constexpr Atlas kBarAtlas{"Gameloading_new_#0.plist", "Gameloading_new_#0.webp"};
constexpr Atlas kBallAtlas{"loadingball#0.plist", "loadingball#0.webp"};

void loadAtlasNow(const Atlas& atlas) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        atlas.plist, TextureCache::getInstance()->addImage(atlas.picture));
}

Sprite* createPart(const char* part) {
    return Sprite::createWithSpriteFrameName(format("Gameloading_new_%s.png", part));
}

/// A point above the middle of the screen by a fraction of its height.
Vec2 aboveCentre(float fraction) {
    return VisibleRect::getVisibleRect().at({0.5f, 0.5f + fraction});
}

bool isFull(float percent) {
    return percent > UILoadingLayer::kFull - 0.0001f;
}

void openDatabases() {
    PlatformInterface::removeLaunchImage();
    Level::ArmsDataInit();
    DataSave::getInstance()->handleBeforeGameStart();
}

void loadSaves() {
    DataSave::getInstance()->loadData();
}

/// The data start-up of the process, in the order given, one step in each of the first loading
/// screen's frames. Reading the level database and reading the saves take a few frames' time each;
/// in one frame they would stall it for longer than the frame loop makes up, and the bar would lose
/// that time. The save database is open after the first step, so that a change of player handed over
/// between the steps finds it open.
constexpr void (*kDataStartUp[])() = {openDatabases, loadSaves};

void continueDataStartUp() {
    static std::size_t next = 0;
    if (next < std::size(kDataStartUp)) kDataStartUp[next++]();
}

}  // namespace

bool UILoadingLayer::init() {
    if (!Layer::init()) return false;
    initUI();
    scheduleUpdate();
    return true;
}

void UILoadingLayer::initUI() {
    const bool showsAd = ADCall::canPlayNativeAd() != 0;
    std::vector<std::string> pictures{kBarAtlas.picture};
    if (!showsAd) pictures.emplace_back(kBallAtlas.picture);
    TextureCache::getInstance()->addImages(pictures);

    addBar()->setPosition(aboveCentre(showsAd ? 0.3f : -0.1f));
    if (showsAd) {
        ADCall::playNativeAdAt(convertToWorldSpace(VisibleRect::center() + kAdCornerFromCentre));
    } else {
        addBallAnimation(aboveCentre(0.2f));
    }
}

Node* UILoadingLayer::addBar() {
    loadAtlasNow(kBarAtlas);
    Sprite* background = createPart("jindutiao2");
    addChild(background);

    m_Bar = ProgressTimer::create(createPart("jindutiao"));
    m_Bar->setType(ProgressTimer::Type::Bar);
    m_Bar->setMidpoint(anchor::kLeft);
    m_Bar->setBarChangeRate({1, 0});

    for (Node* part : std::initializer_list<Node*>{m_Bar, createPart("text"), createPart("bugs")}) {
        part->setNormalizedPosition(anchor::kMiddle);
        background->addChild(part);
    }
    return background;
}

void UILoadingLayer::addBallAnimation(Vec2 position) {
    loadAtlasNow(kBallAtlas);
    std::vector<Handle<SpriteFrame>> frames;
    for (int number = 1; number <= kBallFrames; ++number) {
        frames.emplace_back(
            SpriteFrameCache::getInstance()->getSpriteFrameByName(format("loadingball%d.png", number)));
    }
    Sprite* balls = Sprite::createWithSpriteFrame(frames.front());
    balls->setPosition(position);
    balls->runAction(act::forever(act::animate(std::move(frames), kSecondsPerBallFrame)));
    addChild(balls);
}

void UILoadingLayer::update(float dt) {
    continueDataStartUp();
    advanceBar(dt);
    if (!m_BallsJumping && !m_Balls.empty()) startBallWave();
}

void UILoadingLayer::advanceBar(float dt) {
    const float shown = m_Bar->getPercentage();
    if (isFull(shown) || shown >= m_CompleteProgress) return;
    m_Bar->setPercentage(std::min(shown + kPercentPerSecond * dt, m_CompleteProgress));
    if (isFull(m_Bar->getPercentage())) runAction(act::call([this] { setTimerToComplete(true); }));
}

void UILoadingLayer::startBallWave() {
    m_BallsJumping = true;
    for (std::size_t index = 0; index < m_Balls.size(); ++index) {
        Node* ball = m_Balls[index];
        if (!ball) continue;
        ball->runAction(act::sequence(
            act::delay(kBallLag * static_cast<float>(index)),
            act::jumpTo(kJumpSeconds, ball->getPosition(), ball->getContentSize().height / 2, 1)));
    }
    // The layer, and not the last ball, restarts the wave, so that it goes on whichever balls are left.
    const float waveSeconds = kBallLag * static_cast<float>(m_Balls.size() - 1) + kJumpSeconds;
    runAction(act::sequence(act::delay(waveSeconds + kRestBetweenWaves),
                            act::call([this] { m_BallsJumping = false; })));
}

void UILoadingLayer::onExit() {
    ADCall::hideNativeAd();
    m_Balls.clear();
    Layer::onExit();
}
