/*
 * Shows the player's hearts on the map or, when there are none, the time until the next one.
 * UpdateHeartUI builds the box and its label anew and starts or stops a one-second timer. That
 * timer runs OnTimeCDUpdate, which rewrites the label and, once the countdown is over, adds a
 * heart and calls UpdateHeartUI again.
 */
#include "ui/UIMapScene.h"

#include <functional>
#include <string>

#include "common/DataPool.h"
#include "data/Data_PlayerInfo.h"
#include "engine/core/Console.h"
#include "engine/ui/Button.h"
#include "ui/ScreenParts.h"

using namespace vorla;

namespace {

constexpr char kHeartBox[] = "map_scene_heart_box.png";
constexpr char kHeartTimer[] = "OnTimeCDUpdate";

Data_PlayerInfo* playerRecord() {
    return Common::DataPool::get<Data_PlayerInfo>();
}

std::string countdownText(const Data_PlayerInfo& player) {
    const auto [minutes, seconds] = player.GetHeartCountdown();
    return format("%02d:%02d", minutes, seconds);
}

}  // namespace

void UIMapScene::UpdateHeartUI() {
    const Data_PlayerInfo* player = playerRecord();
    if (!player) return;
    // Finds the last box by the name set below; without this, each refresh would stack another box
    // on it.
    removeChildByName(kHeartBox);
    ui::Button* box = screen::makeButton(kHeartBox, std::bind_front(&UIMapScene::OnAddHeartBtnClicked, this));
    box->setName(kHeartBox);
    box->setPressedActionEnabled(true);
    box->setLocalZOrder(kHudZOrder);
    screen::addAt(this, box, {0.45f, 0.925f});

    const int hearts = player->m_HeartCount.GetValue();
    m_HeartLabel =
        Label::createWithSystemFont(hearts < 1 ? countdownText(*player) : format("%d", hearts), "Arial", 40);
    m_HeartLabel->setColor(color::kBlack);
    screen::addAt(box, m_HeartLabel);

    if (hearts < 1) {
        schedule(kHeartTimer, 1, [this](float dt) { OnTimeCDUpdate(dt); });
    } else {
        unschedule(kHeartTimer);
    }
}

void UIMapScene::OnTimeCDUpdate(float dt) {
    Data_PlayerInfo* player = playerRecord();
    if (!player || !m_HeartLabel) return;
    m_SinceHeartRefresh += dt;
    // The tolerance lets a tick that falls a hair short of a second count; otherwise the label
    // would wait for the next one.
    if (m_SinceHeartRefresh + kTimeTolerance < 1) return;
    m_SinceHeartRefresh = 0;
    m_HeartLabel->setString(countdownText(*player));

    const auto [minutes, seconds] = player->GetHeartCountdown();
    if (minutes > 0 || seconds > 0) return;
    // Stops the timer before the refresh, which starts it again if the count is still below 1.
    unschedule(kHeartTimer);
    player->AddHeart(1);
    UpdateHeartUI();
}

void UIMapScene::OnNoMoreHeartDialogResult(Node* dialog, WidgetDialog::DialogResult result, int value) {
    if (result == WidgetDialog::DialogResult::OK) {
        // The hearts are added before the refresh, so that the box shows the new count.
        if (Data_PlayerInfo* player = playerRecord()) player->AddHeart(5);
        UpdateHeartUI();
    } else if (result == WidgetDialog::DialogResult::Close && value == 0) {
        UpdateHeartUI();
    }
    dialog->removeFromParent();
}
