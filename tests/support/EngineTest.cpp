/*
 * Starts the engine on a fresh temporary folder with a fixed seed before each test, and ends it
 * and deletes the folder afterwards.
 */
#include "support/EngineTest.h"

#include <filesystem>

#include "engine/core/Entropy.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "support/TempFolder.h"

using namespace vorla;

void EngineTest::SetUp() {
    m_Folder = makeTempFolder("tavo-test");
    FileUtils::getInstance()->setWritablePath(m_Folder);
    FileUtils::getInstance()->setPackageRoot(m_Folder);
    entropy::seed(1);

    // Virtual dispatch picks the view here, so a fixture that overrides makeView changes the
    // display without repeating this setup.
    Director::getInstance()->setView(makeView());
    m_Scene = Scene::create();
    Director::getInstance()->runWithScene(m_Scene);
    step();
}

void EngineTest::TearDown() {
    Director::getInstance()->end();
    std::filesystem::remove_all(m_Folder);
}

std::unique_ptr<View> EngineTest::makeView() {
    return std::make_unique<View>("test", kScreen);
}

void EngineTest::step(int frames) {
    while (frames-- > 0) Director::getInstance()->step();
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    EventDispatcher* input = EventDispatcher::getInstance();
    input->dispatchTouch(TouchPhase::Began, from);
    // A tap passes the same point twice and so sends Began and Ended with no Moved between.
    if (from != to) input->dispatchTouch(TouchPhase::Moved, to);
    input->dispatchTouch(TouchPhase::Ended, to);
}
