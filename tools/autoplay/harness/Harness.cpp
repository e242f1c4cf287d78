/*
 * Runs the game one frame at a time on the calling thread and stands in for the player's fingers.
 * The constructor puts files, seed, host and view in place, launches the game and steps it to the
 * title screen. Touches and keys go straight to the EventDispatcher, and apart from slide no frame
 * passes while they are sent, so callers step or wait afterwards to see the effect. Every wait
 * goes through stepUntil, which counts frames and throws when the limit is reached.
 */
#include "harness/Harness.h"

#include <stdexcept>
#include <thread>

#include "data/Globals.h"
#include "engine/core/Entropy.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "game/GameScene.h"
#include "offscreen/OffscreenView.h"
#include "shell/SceneFlow.h"

using namespace vorla;

namespace {

// Five minutes of game time: 300 seconds of 60 frames make 18,000 frames.
constexpr int kLongestWait = 300 * Harness::kFramesPerSecond;

// Looks at a node before its children and goes depth first. A hidden node ends the search for
// everything below it, so a visible button in a hidden panel is not found.
Node* findBelow(Node& node, const std::function<bool(Node&)>& fits) {
    if (!node.isVisible()) return nullptr;
    if (fits(node)) return &node;
    for (Node* child : node.getChildren()) {
        if (Node* found = findBelow(*child, fits)) return found;
    }
    return nullptr;
}

}  // namespace

Harness::Harness(const Settings& settings) {
    // Everything up to the view is set before the launch, so that the game already goes by it
    // while it starts.
    FileUtils::getInstance()->setPackageRoot(settings.packageFolder.empty() ? TAVO_PACKAGE_DIR
                                                                            : settings.packageFolder);
    FileUtils::getInstance()->setWritablePath(settings.saveFolder);
    entropy::seed(settings.seed);

    auto host = std::make_unique<RecordingHost>();
    // Taken before the move hands ownership to Host, since the tests and the monkey still need to
    // reach the recorder.
    m_Host = host.get();
    Host::install(std::move(host));

    std::unique_ptr<View> view = settings.draws ? std::make_unique<OffscreenView>(settings.size)
                                                : std::make_unique<View>("harness", settings.size);
    // Null for a plain View, which is how savePicture knows that nothing is drawn.
    m_Display = dynamic_cast<OffscreenView*>(view.get());
    Director::getInstance()->setView(std::move(view));

    Application& application = m_Game;
    if (!application.applicationDidFinishLaunching()) throw std::runtime_error("the game did not launch");
    waitForScene("UIHomeScene");
}

Harness::~Harness() {
    Director::getInstance()->end();
}

void Harness::step(int frames) {
    while (frames-- > 0) Director::getInstance()->step();
}

void Harness::stepUntil(const std::string& what, const std::function<bool()>& isReached) {
    // The condition is tested before the first step, so a state already reached costs no frame,
    // and once more after the last of the 18,000 steps before giving up.
    for (int frame = 0; !isReached(); ++frame) {
        if (frame == kLongestWait) throw std::runtime_error("waited in vain for " + what);
        step();
        // Pictures load on another thread, which needs real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool Harness::isShowing(const std::string& sceneName) {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene && scene->getName() == sceneName && !Director::getInstance()->isChangingScene();
}

void Harness::waitForScene(const std::string& name) {
    stepUntil(name, [&] { return isShowing(name); });
}

void Harness::drag(Vec2 from, Vec2 to) {
    EventDispatcher* input = EventDispatcher::getInstance();
    input->dispatchTouch(TouchPhase::Began, from);
    // A tap has equal ends and so sends only Began and Ended.
    if (from != to) input->dispatchTouch(TouchPhase::Moved, to);
    input->dispatchTouch(TouchPhase::Ended, to);
}

void Harness::slide(Vec2 from, Vec2 to) {
    EventDispatcher* input = EventDispatcher::getInstance();
    input->dispatchTouch(TouchPhase::Began, from);
    input->dispatchTouch(TouchPhase::Moved, to);
    // The finger rests for 120 frames before it lifts, so the jump to the end point is long over
    // by then.
    step(2 * kFramesPerSecond);
    input->dispatchTouch(TouchPhase::Ended, to);
}

void Harness::pressBack() {
    EventDispatcher::getInstance()->dispatchKey(KeyCode::Back);
}

Vec2 Harness::centerOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

Node* Harness::find(const std::function<bool(Node&)>& fits) {
    return findBelow(*Director::getInstance()->getRunningScene(), fits);
}

Node* Harness::find(const std::string& name) {
    return find([&](const Node& node) { return node.getName() == name; });
}

GameScene& Harness::goToLevel(int level) {
    Director::getInstance()->replaceScene(GoToMapScene());
    waitForScene("UIMapScene");
    scene_num = level;
    Director::getInstance()->replaceScene(GoToGameScene(level));
    // A return to the map ends the wait too, so a level that refuses to start fails right away and
    // not after the longest wait. This relies on isShowing being false while scenes change, as the
    // map is what the level replaces.
    stepUntil("the level",
              [] { return isShowing("UIMapScene") || (isShowing("GameScene") && GameScene::shared()); });
    if (!isShowing("GameScene")) throw std::runtime_error("the level did not start");
    return *GameScene::shared();
}

void Harness::savePicture(const std::string& path) const {
    if (!m_Display) throw std::logic_error("this harness does not draw");
    // Draws first, so that the file shows the scene as it stands now.
    Director::getInstance()->draw();
    m_Display->save(path);
}
