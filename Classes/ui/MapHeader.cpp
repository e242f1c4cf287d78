/*
 * Adds a back button and a star panel to a layer, and later finds them again by node name to
 * scale, slide or hide them. It keeps no state of its own, so the owner's children are the only
 * record of a header.
 */
#include "ui/MapHeader.h"

#include <utility>
#include <vector>

#include "engine/scene/Actions.h"
#include "engine/ui/ImageView.h"
#include "shell/ScreenScale.h"
#include "shell/widgets/KepLabel.h"
#include "ui/ScreenParts.h"

using namespace vorla;

namespace mapHeader {

namespace {

constexpr char kBackName[] = "back_btn";
constexpr char kStarPanelName[] = "totalStarPanel";

std::vector<Node*> partsOf(Node* owner) {
    Node* back = owner->getChildByName(kBackName);
    Node* stars = owner->getChildByName(kStarPanelName);
    // Both or none: an owner with only one of the two counts as having no header.
    if (!back || !stars) return {};
    return {back, stars};
}

}  // namespace

KepLabel* add(Node* owner, ui::TouchCallback onBack, int stars, int zOrder) {
    Node* back = screen::makeButton("AllButton_back.png", std::move(onBack));
    back->setName(kBackName);
    back->setLocalZOrder(zOrder);
    screen::addLaidOut(owner, back, "backBtn");

    Node* panel = ui::ImageView::create("AllButton_score.png");
    panel->setName(kStarPanelName);
    panel->setLocalZOrder(zOrder);
    screen::addLaidOut(owner, panel, kStarPanelName);
    screen::addLaidOut(panel, ui::ImageView::create("Gameresault_chapter_star.png"), "starSpr");

    KepLabel* label = screen::addScoreLabel(panel, "totalStarLabel");
    label->setScale(1.5f);
    label->setNumber(stars);
    return label;
}

void shrinkOnNarrowScreen(Node* owner) {
    if (G_LongScreeScale >= 1) return;
    // Sets the scale rather than multiplying it, so a repeated call shrinks nothing further.
    for (Node* part : partsOf(owner)) part->setScale(G_LongScreeScale);
}

void slideIn(Node* owner) {
    for (Node* part : partsOf(owner)) {
        // A part 100 high jumps up 110 and glides back down in 0.3 seconds, so it ends where the
        // layout put it.
        const Vec2 rise{0, 1.1f * part->getContentSize().height};
        part->setPosition(part->getPosition() + rise);
        part->setVisible(true);
        part->runAction(act::moveBy(0.3f, -rise));
    }
}

void hide(Node* owner) {
    for (Node* part : partsOf(owner)) part->setVisible(false);
}

}  // namespace mapHeader
