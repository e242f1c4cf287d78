/*
 * Maps three scene names to their constructors and names the scene it built after its key; for
 * other names it returns null.
 */
#include "shell/SceneFlow.h"

#include "game/GameScene.h"
#include "ui/UIHomeScene.h"
#include "ui/UIMapScene.h"

vorla::Scene* mySceneFactory(const std::string& name) {
    vorla::Scene* scene = nullptr;
    if (name == "UIHomeScene") scene = UIHomeScene::createScene();
    if (name == "UIMapScene") scene = UIMapScene::createScene();
    if (name == "GameScene") scene = GameScene::createScene();
    if (scene) scene->setName(name);
    return scene;
}
