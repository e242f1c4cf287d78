/*
 * Fills a shared frame for a lost stage: initUI passes names, pictures and two buttons to
 * buildFrame, and addContent adds the title and the numbers. The map button and a back press both
 * leave through backMapCallback.
 */
#include "ui/LayerFailed.h"

#include <functional>

#include "engine/scene/Sprite.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/ScreenParts.h"

using namespace vorla;
using ui::TouchEventType;

void LayerFailed::initUI() {
    // Binds a handler to this layer and leaves the sender and touch type for the button to supply.
    const auto on = [this](auto handler) { return std::bind_front(handler, this); };
    buildFrame({"UIDialogStageFailed", "UIDialogStageFailed_Boss", "UIDialogStageFailed_YS",
                "single/Gameresault_failed_bg.png", "single/GameBattleScence_failed_bossbg.png",
                "Gameresault_failed_bg.png"},
               {{"AllButton_gamemap.png",
                 "AllButton_gamemap_noshadow.png",
                 {0.35f, 0.23f},
                 "backButton",
                 1,
                 on(&LayerFailed::backMapCallback)},
                {"AllButton_replay.png",
                 "AllButton_replay_noshadow.png",
                 {0.65f, 0.23f},
                 "replayButton",
                 0,
                 on(&LayerFailed::replayCallback)}});
}

void LayerFailed::addContent() {
    screen::addLaidOut(m_Panel, Sprite::createWithSpriteFrameName("Gameresault_failed_text.png"), "titleSpr");
    addNumbers();
}

void LayerFailed::backMapCallback(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // The report reads the sender's parents, so it comes before leaving.
    ReportButtonClick(sender);
    playClickSound();
    leaveForMap();
}

void LayerFailed::handleBackPress() {
    // Ended gets past the check in backMapCallback. With a null sender nothing is reported, but
    // the sound plays and the layer leaves as for the button.
    backMapCallback(nullptr, TouchEventType::Ended);
}
