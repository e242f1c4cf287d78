/*
 * Builds the level cards, shows each level's state on them and pops them in. updatePage walks the
 * level range, adds each card to its page, has dressCard put on either a lock or the stars, number
 * and glow, and sums the stars for the header. showButtonAnimate then turns input off and animates
 * the cards in order; the last one turns input on and reveals the glow.
 */
#include "ui/LevelSelectLayer.h"

#include <algorithm>
#include <functional>

#include "common/DataPool.h"
#include "common/VisibleRect.h"
#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "data/Level.h"
#include "engine/scene/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "shell/widgets/KepLabel.h"
#include "ui/ScreenParts.h"

using namespace vorla;

namespace {

constexpr int kColumns = 4;
constexpr int kLevelsPerPage = 8;
constexpr char kPlainCard[] = "chapter_card.png";

struct Glow {
    const char* name;
    const char* file;
};
constexpr Glow kGlows[] = {{"m_emitter1", "effect_guankalight1.plist"},
                           {"m_emitter2", "effect_guankalight2.plist"}};

/// The measures of a page, which follow from the size of a card.
struct Grid {
    // Each field is worked out from those above it, so their order matters. A card of 100 by 200
    // gives a gap of 20 by 16 and a page of 480 by 464.
    Size card = screen::frameSize(kPlainCard);
    Vec2 gap = card.at({0.2f, 0.08f});
    Size page{kColumns * (card.width + gap.x), 2 * card.height + 4 * gap.y};

    // With that card, slot 5 is column 1 of row 1, centred at 1.5 * 120 = 180 and 464 - 216 - 100
    // - 24 = 124. The rows keep 1.5 gaps to the page edges and one between them.
    Vec2 centreOf(int slot) const {
        const int row = slot / kColumns;
        return {(slot % kColumns + 0.5f) * (card.width + gap.x),
                page.height - row * (card.height + gap.y) - card.height / 2 - 1.5f * gap.y};
    }
};

Node* addPage(Node* layer, Size size) {
    Node* page = ui::Layout::create();
    page->setName("levelLayout");
    page->setContentSize(size);
    // The 0.52 in place of 0.5 sets the page 2% of its height below the middle.
    page->setPosition(VisibleRect::center() - size.at({0.5f, 0.52f}));
    layer->addChild(page);
    return page;
}

const char* cardPicture(int level) {
    if (level < 1 || level > kLevelCount) return kPlainCard;
    // Boss is tested first, so a level that is both boss and epic gets the boss picture.
    if (Level::checkBossLevel(level)) return "chapter_card_boss.png";
    return Level::swi[level - 1].isEpic == 1 ? "Help_bg_epic.png" : kPlainCard;
}

void addStarStrip(Node* card, int stars, bool visible) {
    Node* strip = Sprite::createWithSpriteFrameName("Gameresault_chapter_star_empty.png");
    strip->setCascadeOpacityEnabled(true);
    strip->setVisible(visible);
    screen::addAt(card, strip);

    constexpr float kStarX[] = {0.26f, 0.5f, 0.75f};
    // The cap keeps the index inside the three places.
    for (int i = 0; i < std::min(stars, 3); ++i) {
        screen::addAt(strip, Sprite::createWithSpriteFrameName("Gameresault_chapter_star.png"),
                      {kStarX[i], 0.79f});
    }
}

// The emitters become siblings of the card on its page, so the card must already be placed and
// added.
void addGlow(const Node& card) {
    for (const Glow& glow : kGlows) {
        ParticleSystem* emitter = screen::addEmitter(card.getParent(), glow.file, card.getPosition());
        emitter->setName(glow.name);
        emitter->setPositionType(ParticleSystem::PositionType::Relative);
    }
}

// The glows are not children of the cards and do not fade with them, so they stay hidden until the
// pop-in is over.
void showGlow(Node* page, bool visible) {
    for (Node* child : page->getChildren()) {
        if (dynamic_cast<ParticleSystem*>(child)) child->setVisible(visible);
    }
}

/// Shows a level's state on its card, and gives the stars won on it.
int dressCard(Node* card, int level, const StageInfo& stage) {
    if (!stage.loaded) return 0;
    if (!Switch_Game_Test && stage.open.GetValue() <= 0) {
        screen::addLock(card, "chapter_locked.png");
        return 0;
    }

    const bool won = stage.played.GetValue() == 1;
    const bool boss = Level::checkBossLevel(level);
    const int stars = won ? stage.stars.GetValue() : 0;
    // On a boss card the strip is hidden, but its stars still count towards the total.
    addStarStrip(card, stars, !boss);
    if (!won) addGlow(*card);

    Node* number = screen::addDigits(card, won ? "Gamedigit_yellow_" : "Gamedigit_yellowdark_",
                                     std::to_string(level), {0.5f, boss ? 0.5f : 0.4f});
    // Longer numbers shrink: 7 keeps its full size, 42 gets 0.85 and 100 gets 0.7.
    if (level > 9) number->setScale(level > 99 ? 0.7f : 0.85f);
    number->setCascadeOpacityEnabled(true);
    return stars;
}

}  // namespace

void LevelSelectLayer::updatePage() {
    const auto* stages = Common::DataPool::get<Data_Stage>();
    const Grid grid;
    std::vector<Node*> cards;
    Node* page = nullptr;
    int stars = 0;

    for (int level = m_FirstLevel; level <= m_LastLevel; ++level) {
        // In a chapter that starts at level 9, level 12 takes slot 3; a ninth level would start
        // another page.
        const int slot = (level - m_FirstLevel) % kLevelsPerPage;
        if (slot == 0) page = addPage(this, grid.page);
        Node* card =
            screen::makeButton(cardPicture(level), std::bind_front(&LevelSelectLayer::levelBtnCall, this));
        card->setName("levelBtn");
        card->setPosition(grid.centreOf(slot));
        page->addChild(card, 0, level);
        cards.push_back(card);
        if (!stages) return;
        stars += dressCard(card, level, stages->GetStageInfo(level - 1));
    }

    m_StarLabel->setNumber(stars);
    if (page) showButtonAnimate(cards, page);
}

void LevelSelectLayer::showButtonAnimate(const std::vector<Node*>& cards, Node* page) {
    showGlow(page, false);
    m_TakesInput = false;
    float wait = 0;
    for (Node* card : cards) {
        card->setOpacity(0);
        card->setScale(1.4f);
        card->setCascadeOpacityEnabled(true);
        const bool isLast = card == cards.back();
        // Each card starts 0.064 seconds after the one before and takes 0.544, so the last of
        // eight is done after 7 * 0.064 + 0.544 = 0.992 seconds.
        card->runAction(
            act::sequence(act::delay(wait), act::together(act::fadeIn(0.16f), act::scaleTo(0.288f, 0.9f)),
                          act::scaleTo(0.128f, 1.1f), act::scaleTo(0.128f, 1),
                          act::call([this, isLast, page] { animateDoneCallback(isLast, page); })));
        wait += 0.064f;
    }
}

void LevelSelectLayer::animateDoneCallback(bool isLast, Node* page) {
    if (!isLast) return;
    m_TakesInput = true;
    showGlow(page, true);
}

void LevelSelectLayer::initDotList() {
    // Eight levels give 7 / 8 + 1 = 1 page, and nine give 2.
    const int pageCount = (m_LastLevel - m_FirstLevel) / kLevelsPerPage + 1;
    Node* row = LayerColor::create({0, 0, 0, 0}, {pageCount * 20.0f, 20});
    screen::addLaidOut(this, row, "_dotListNode");
    for (int i = 0; i < pageCount; ++i) {
        Node* dot = Sprite::createWithSpriteFrameName("Levelmapscence_dot1.png");
        // Dots stand 40 apart around 0: at -20 and 20 for two pages, at -40, 0 and 40 for three.
        dot->setPositionX((1 - pageCount) * 20.0f + 40.0f * i);
        row->addChild(dot);
    }
    row->addChild(Sprite::createWithSpriteFrameName("Levelmapscence_dot2.png"), 10);
    row->setVisible(pageCount > 1);
}
