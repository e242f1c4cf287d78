/*
 * Prepares the game at launch and passes the move to the background on to the layers. The launch
 * sets up the view and the search paths, then the local data, the scene builder and the records,
 * and only then makes the first scene, which relies on them. It may run again in the same process,
 * so the view and the records are created only if they are not there yet.
 */
#include "shell/AppDelegate.h"

#include "BuildSettings.h"
#include "common/DataPool.h"
#include "data/Data_Option.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "data/Data_VersionInfo.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "platform/UpdateCtrl.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/SceneFactory.h"
#include "shell/SceneFlow.h"
#include "shell/ScreenScale.h"
#include "shell/layout/CUIEdit.h"

using namespace vorla;

namespace {

constexpr Size kDesignSize{1365, 768};
constexpr const char* kSearchPaths[] = {
    "autores", "autores/single", "autores/json", "data", "data/all_maptxt", "fonts",
    "wav",     "effect",         "spinejson",    "game"};

void setUpDisplay() {
    Director* director = Director::getInstance();
    if (!director->getView()) director->setView(std::make_unique<View>("Tavo"));
    director->setAnimationInterval(1.0f / 60);
    director->getView()->setDesignResolutionSize(kDesignSize, ResolutionPolicy::FixedHeight);
    // Taken after the design resolution is set, because the window size read here depends on it. A
    // width of 1536 gives 1536 / 1365, about 1.125.
    G_LongScreeScale = director->getWinSize().width / kDesignSize.width;
    director->setContentScaleFactor(0.5f);
}

void updateData() {
    console::log("======================== dddddd ===========================");
    // The call inside the log's arguments does the loading, so removing this line would also
    // remove the load.
    console::log("Current play Data Version = %d", Common::UpdateCtrl::getInstance()->loadLocal());
}

void registerRecords() {
    Common::DataPool* pool = Common::DataPool::GetInstance();
    // A second launch must not add a second set of records to the shared pool. The flag is set
    // last, once all four are added and loaded.
    if (pool->m_registered) return;
    pool->AddData(new Data_Stage);
    pool->AddData(new Data_PlayerInfo);
    pool->AddData(new Data_Option);
    pool->AddData(new Data_VersionInfo);
    pool->Load();
    pool->m_registered = true;
}

void loadLayouts() {
    CUIEdit::loadEditableGroupsDate();
    CUIEdit::enableUIEdit(BuildSettings::kLayoutEditor);
    CUIEdit::m_strUIConfigOutputPath = BuildSettings::kUiConfigOutput;
}

}  // namespace

void AppDelegate::initGLContextAttrs() {
    View::setContextAttributes(
        {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    setUpDisplay();
    for (const char* folder : kSearchPaths) FileUtils::getInstance()->addSearchPath(folder);
    updateData();
    // The transfer scene finds its successor by name through this builder. Without it `NewScene`
    // returns null and the home screen never appears.
    Common::SceneFactory::GetInstance()->SetCustomFactory(mySceneFactory);
    registerRecords();
    // This is the transfer scene that leads to the home screen. It starts loading when it is
    // entered, so the layouts below are read before that.
    Scene* firstScene = GoToHomeScene();
    loadLayouts();
    Director::getInstance()->runWithScene(firstScene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    // Only the layer on top of the stack hears of it. The return to the foreground sends no
    // message.
    LayerOrderCtrl::getInstance()->sendMsg(KeyPressType::Home);
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}
