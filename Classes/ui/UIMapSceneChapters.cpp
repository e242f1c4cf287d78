/*
 * Turns the tile map into the scrolling road of chapters. `initMap` loads the map, copies its
 * chapter objects into the shared `Level` list and passes the road to `addChapters`, which walks
 * the sorted list and works out each chapter's levels by running on from the one before. The stage
 * records decide whether a chapter is open, what stars it shows and where the view starts. The
 * buttons of open chapters carry the number and level range that `OnStageBtnClicked` reads back.
 */
#include "ui/UIMapScene.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/DataPool.h"
#include "common/VisibleRect.h"
#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "data/Level.h"
#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "shell/widgets/KepLabel.h"
#include "ui/ScreenParts.h"
#include "ui/ScrollLayer.h"

using namespace vorla;

namespace {

constexpr char kMapFile[] = "mapTmx.tmx";
constexpr float kHalfCell = 64;
constexpr float kCloudMargin = 400;

struct Chapter {
    int number;
    int firstLevel;
    int lastLevel;
    Vec2 centre;
};

struct Progress {
    int stars = 0;
    bool hasLevelToWin = false;
};

/// Objects give the top left of their cell, counted from the top of the map.
Vec2 centreOf(const MapObject& object, const Node& map) {
    // The objects count down from the top of the map, nodes count up from the bottom. For posX 256
    // and posY 128 on a map 768 high, the centre is (320, 576).
    return {object.getFloat("posX") + kHalfCell,
            map.getContentSize().height - object.getFloat("posY") - kHalfCell};
}

void fillChapterList(const std::vector<MapObject>& objects, const Node& map) {
    Level* levels = Level::getInstance();
    // The list is shared and outlives the screen, so without this a second visit would double the
    // chapters.
    levels->m_MapChapterInfo.clear();
    for (const MapObject& object : objects) {
        const Vec2 centre = centreOf(object, map);
        levels->m_MapChapterInfo.push_back({object.getInt("chapter"), object.getInt("levelNum"),
                                            object.getInt("bgMap"), centre.x, centre.y});
    }
    // `addChapters` numbers the chapters by their place in the list, so the order of the objects
    // in the file must not decide it.
    levels->sortMapChapterInfo();
}

bool isOpen(const StageInfo& stage) {
    return stage.loaded && stage.open.GetValue() == 1;
}

int lastOpenLevel(const Data_Stage& stages) {
    if (Switch_Game_Test) return kLevelCount;
    // Searches down from the top, so gaps do not matter: with levels 1 to 20 and 25 open the
    // result is 25. It is 0 when none is open, which leaves every chapter closed. Levels count
    // from 1, stage records from 0.
    int level = kLevelCount;
    while (level > 0 && !isOpen(stages.GetStageInfo(level - 1))) --level;
    return level;
}

Progress progressOf(const Chapter& chapter, const Data_Stage& stages) {
    Progress progress;
    for (int level = chapter.firstLevel; level <= chapter.lastLevel; ++level) {
        const StageInfo stage = stages.GetStageInfo(level - 1);
        if (!isOpen(stage)) continue;
        // An open level not yet played is one left to win. Two played levels with 3 and 2 stars
        // and then an unplayed open one give 5 and `true`.
        if (stage.played.GetValue() == 1) {
            progress.stars += stage.stars.GetValue();
        } else {
            progress.hasLevelToWin = true;
        }
    }
    return progress;
}

/// 0 when the chapter has no boss.
int firstBossOf(const Chapter& chapter) {
    for (int level = chapter.firstLevel; level <= chapter.lastLevel; ++level) {
        if (Level::checkBossLevel(level)) return Level::getBossId(level);
    }
    return 0;
}

Node* makeChapterButton(const Chapter& chapter, bool open, ui::TouchCallback handler) {
    Node* button =
        screen::makeButton(open ? "Maps_cut_128_48.png" : "Maps_cut_128_49.png", std::move(handler));
    button->setPosition(chapter.centre);
    if (open) {
        button->setTag(chapter.number);
        button->setName(format("%d_%d", chapter.firstLevel, chapter.lastLevel));
        screen::addDigits(button, "Gamedigit_yellow_", std::to_string(chapter.number), anchor::kMiddle)
            ->setScale(0.4f);
    } else {
        screen::addLock(button, "maps_locked.png");
    }
    Node* shadow = Sprite::createWithSpriteFrameName("maps_guanka_shadow.png");
    shadow->setLocalZOrder(-1);
    screen::addAt(button, shadow);
    return button;
}

/// Adds a sprite beside the button, `rise` button heights above its centre.
Node* addAbove(const Node& button, const std::string& frame, float rise, float extra = 0) {
    // The sprite becomes a sibling of the button, not its child, so the button must already have a
    // parent. A `rise` of 0.5 reaches the button's top edge: 64 above the centre of one 128 high.
    Node* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(button.getPosition() + Vec2{0, rise * button.getContentSize().height + extra});
    button.getParent()->addChild(sprite);
    return sprite;
}

void addStarCard(const Node& button, int stars, int levelCount) {
    Node* card = addAbove(button, "chapter_totalstar_bg.png", 0.5f, 2);
    card->setAnchorPoint(anchor::kBottom);
    // Three stars a level: 20 levels with 45 stars won read "45/60".
    screen::addDigits(card, "Gamedigit_smallwhite_", format("%d/%d", stars, levelCount * 3), {0.65f, 0.5f});
}

void addBoss(const Node& button, int bossId) {
    struct Figure {
        int bossId;
        int frames;
        float anchorY;
        float rise;
        bool bobs;
    };
    constexpr Figure kFigures[] = {{1, 4, 0.566f, 1.1f, true}, {2, 7, 0.479f, 1.4f, false}};

    for (const Figure& figure : kFigures) {
        // A boss without an entry in the table gets the title alone.
        if (figure.bossId != bossId) continue;
        const std::string prefix = format("GameBattleScence_boss%d_", bossId);
        Node* boss = addAbove(button, prefix + "1.png", figure.rise);
        boss->setScale(0.6f);
        boss->setAnchorPoint({0.5f, figure.anchorY});
        boss->runAction(act::forever(VisibleRect::createAnimate(prefix.c_str(), 1, figure.frames, 0)));
        if (figure.bobs)
            boss->runAction(
                act::forever(act::sequence(act::moveBy(0.5f, {0, 10}), act::moveBy(0.5f, {0, -10}))));
    }
    constexpr char kTitle[] = "maps_bosstittle.png";
    // Puts the title's lower edge 18 points under the button's top. A title 40 high has its centre
    // 20 - 18 = 2 points above that edge.
    addAbove(button, kTitle, 0.5f, screen::frameSize(kTitle).height / 2 - 18);
}

void addHighlight(Node* road, Vec2 centre) {
    for (const char* file : {"effect_zhangjielight1.plist", "effect_zhangjielight2.plist"}) {
        screen::addEmitter(road, file, centre)->setPositionType(ParticleSystem::PositionType::Relative);
    }
}

void scrollTo(ScrollLayer* scroll, float x) {
    // Half a view short of the right end, so the view does not run past the map: a map 3000 wide
    // seen through 720 stops at 2640.
    const float farthest = scroll->getContentSize().width - VisibleRect::getVisibleRect().size.width / 2;
    scroll->moveToCurrentPos({std::min(x, farthest), 0}, 0);
}

void addComingSoonSign(Node* road, Vec2 centre) {
    Node* sign = Sprite::createWithSpriteFrameName("maps_coomingsoon.png");
    sign->setPosition(centre);
    road->addChild(sign, 2);
    sign->runAction(act::forever(act::sequence(act::scaleTo(0.6f, 1.1f), act::scaleTo(0.6f, 1))));
}

}  // namespace

bool UIMapScene::initMap() {
    TileMap* map = TileMap::create(kMapFile);
    if (!map) {
        console::error("The chapter map %s is missing or damaged", kMapFile);
        return false;
    }
    Node* road = map->getLayer("road");
    const auto* chapters = map->getObjectGroup("chapter");
    const auto* signs = map->getObjectGroup("comingsoon");
    if (!road || !chapters || !signs) {
        console::error(R"(%s needs the layer "road" and the groups "chapter" and "comingsoon")", kMapFile);
        return false;
    }

    ScrollLayer* scroll = ScrollLayer::create();
    scroll->setContentSize({map->getContentSize().width, VisibleRect::getVisibleRect().size.height});
    scroll->setDirection(ScrollLayer::Direction::Horizontal);
    scroll->addChild(map);
    addChild(scroll, kMapZOrder);
    road->removeAllChildren();
    fillChapterList(*chapters, *map);

    const auto* stages = Common::DataPool::get<Data_Stage>();
    if (!stages) return false;
    addChapters(road, scroll, *stages);

    Vec2 roadEnd;
    // Without exactly one sign `roadEnd` keeps its default and no sign is drawn. A sign at x 2800
    // makes the clouds' start 3200.
    if (signs->size() == 1) {
        roadEnd = centreOf(signs->front(), *map);
        addComingSoonSign(road, roadEnd);
    }
    addClouds(scroll, roadEnd.x + kCloudMargin);
    return true;
}

void UIMapScene::addChapters(Node* road, ScrollLayer* scroll, const Data_Stage& stages) {
    const int lastOpen = lastOpenLevel(stages);
    Chapter chapter{};
    Chapter newestOpen{};
    bool hasLevelToWin = false;

    for (const MapChapterInfo& info : Level::getInstance()->m_MapChapterInfo) {
        // The right side is worked out in full before the assignment, so `chapter` in it is still
        // the previous one. Starting from zeros, chapters of 20 and 15 levels cover 1 to 20 and 21
        // to 35; if level 25 is the last open one, both are open.
        chapter = {
            chapter.number + 1, chapter.lastLevel + 1, chapter.lastLevel + info.levelNum, {info.x, info.y}};
        const bool open = chapter.firstLevel <= lastOpen;
        Node* button =
            makeChapterButton(chapter, open, std::bind_front(&UIMapScene::OnStageBtnClicked, this));
        // Has to precede `addBoss` and `addStarCard`, which add their sprites to the button's
        // parent.
        road->addChild(button);

        const int bossId = firstBossOf(chapter);
        if (bossId > 0) addBoss(*button, bossId);
        // A closed chapter still shows its boss, but gets no star card and cannot become
        // `newestOpen`.
        if (!open) continue;

        const Progress progress = progressOf(chapter, stages);
        if (bossId == 0) addStarCard(*button, progress.stars, info.levelNum);
        hasLevelToWin |= progress.hasLevelToWin;
        newestOpen = chapter;
    }

    // `hasLevelToWin` is raised on open chapters only, so `newestOpen` is a real chapter here.
    if (hasLevelToWin) addHighlight(road, newestOpen.centre);
    if (newestOpen.number >= 2) scrollTo(scroll, newestOpen.centre.x);
}
