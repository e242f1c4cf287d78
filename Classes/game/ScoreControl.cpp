/*
 * Counts points and combos, pays out the end tally and turns the sum into stars. endscore lays
 * markers along the free end of each path, handleGetScoreInLine pays them over the following
 * frames, and setTotalscore adds the combo bonus and rates the sum. Settling also resets the score
 * and stops the tally, so it belongs after the tally has finished.
 */
#include "game/ScoreControl.h"

#include <algorithm>

#include "common/VoiceControl.h"
#include "engine/scene/Actions.h"
#include "game/CurrentLevel.h"
#include "game/EffectControl.h"
#include "game/GameScene.h"
#include "game/Placement.h"
#include "game/UIGameLayer.h"
#include "game/ZOrder.h"
#include "shell/widgets/KepLabel.h"

using namespace vorla;

namespace {

constexpr int kBonusPerCombo = 50;
constexpr int kMarkerPoints = 10;
/// How many path points a marker lies behind the stretch that earned it.
constexpr int kMarkerSetBack = 25;
constexpr float kSecondsPerMarker = 0.02f;

// Thresholds are inclusive and tested from the highest down, so a score equal to threeStarScore
// earns 3.
int rate(int score, const ArmsData& level) {
    if (score >= level.threeStarScore) return 3;
    if (score >= level.twoStarScore) return 2;
    return score >= level.oneStarScore ? 1 : 0;
}

}  // namespace

ScoreControl* ScoreControl::shared() {
    static auto* instance = new ScoreControl;
    return instance;
}

bool ScoreControl::init() {
    m_Score = 0;
    m_Combo = 0;
    m_TallyActive = false;
    return true;
}

void ScoreControl::addTotalScore(int points) {
    m_Score = getScore() + points;
}

void ScoreControl::addComb() {
    m_Combo = getCombo() + 1;
}

int ScoreControl::getScore() const {
    return m_Score.GetValue();
}

int ScoreControl::getCombo() const {
    return m_Combo.GetValue();
}

int ScoreControl::getCurrentGetStar() const {
    return m_Stars.GetValue();
}

void ScoreControl::setTotalscore() {
    UIGameLayer& hud = *GameScene::shared()->m_GameLayer;
    const int bonus = getCombo() * kBonusPerCombo;
    // The bonus goes in before the rating, so it can lift the stars: 4 combos add 200 points. The
    // HUD keeps a count of its own and must be told separately.
    addTotalScore(bonus);
    hud.AddScore(bonus);
    hud.m_ComboCount = getCombo();
    m_Stars = rate(getScore(), currentLevel());
    // Clears the score and combo, so the HUD and the rating have to read them first.
    init();
}

void ScoreControl::setDesballScore(int points, Vec2 position) {
    GameScene& scene = *GameScene::shared();
    addTotalScore(points);
    KepLabel* label = place(scene, KepLabel::create("gamedigit_smallcolor_"), position, z::kAnnouncement);
    label->setString("+10");
    label->setAnchorPoint(anchor::kMiddle);
    label->setCascadeOpacityEnabled(true);
    label->runAction(act::sequence(act::delay(0.2f), act::moveBy(0.5f, {0, 50}, ease::sineOut),
                                   act::fadeOut(0.2f), act::call([label] { clearSprite(label); })));
    scene.m_GameLayer->AddScore(points);
}

void ScoreControl::clearSprite(Node* node) {
    EffectControl::clearSprite(node);
}

void ScoreControl::endscore() {
    // Drops what an earlier tally left; paths beyond the level's line count then stay without
    // markers.
    m_TallyPoints = {};
    m_TallyIndex = {};
    m_TallyTimer = {};
    GameScene& scene = *GameScene::shared();
    for (int line = 0; line < scene.getLineCount(); ++line) {
        const Polyline& path = scene.m_LinePoints[line];
        // Moves the stored front to the path's end, so a second call would find no stretch left to
        // mark.
        const int front = std::exchange(scene.m_FirstBallIndex[line], lastIndexOf(path));
        // With balls of 40 and path points 4 apart, each tenth point gives a marker. From a front
        // at 100 the first index is 110, and its marker lies at point 85.
        markEvery(scene.m_BallSize, path, front, lastIndexOf(path), [&](int index) {
            m_TallyPoints[line].push_back(path[std::max(index - kMarkerSetBack, 0)]);
        });
    }
    m_TallyActive = true;
    m_TallySoundOn = false;
    m_TallySoundId.reset();
}

bool ScoreControl::handleGetScoreInLine(float dt) {
    if (!m_TallyActive) return false;
    for (int line = 0; line < kMaxPaths; ++line) {
        if (hasMarkers(line)) countMarker(line, dt);
    }
    // The closing phase starts once both paths have run out, in the same frame as the last marker.
    return !hasMarkers(0) && !hasMarkers(1) && closeTally(dt);
}

bool ScoreControl::hasMarkers(int line) const {
    return m_TallyIndex[line] < m_TallyPoints[line].size();
}

void ScoreControl::countMarker(int line, float dt) {
    m_TallyTimer[line] += dt;
    if (m_TallyTimer[line] < kSecondsPerMarker) return;
    // The excess is dropped, so a path pays at most one marker a frame. At 60 frames a second that
    // is every second frame.
    m_TallyTimer[line] = 0;

    const Vec2 marker = m_TallyPoints[line][m_TallyIndex[line]++];
    setDesballScore(kMarkerPoints, marker);
    EffectControl::shared()->endboom(marker);
    // Both paths share this flag, so the counting sound starts once per tally.
    if (!std::exchange(m_TallySoundOn, true))
        m_TallySoundId = VoiceControl::shared()->playEffect("scoreinc1.mp3");
}

/// A second in which the counting sound gives way to the closing one.
bool ScoreControl::closeTally(float dt) {
    // Starts at 0, because counting a marker resets the timer and a path without markers left no
    // longer adds to it.
    float& elapsed = m_TallyTimer[0];
    // Clears the flag so that it can now guard the closing sound. That sound starts after 0.2
    // seconds, and the counting one stops after 0.3, so the two overlap briefly.
    if (elapsed < 0.1f) m_TallySoundOn = false;
    if (elapsed > 0.3f && m_TallySoundId)
        VoiceControl::shared()->stopEffect(*std::exchange(m_TallySoundId, {}));
    if (elapsed > 0.2f && !std::exchange(m_TallySoundOn, true))
        VoiceControl::shared()->playEffect("scoreinc2.mp3");
    elapsed += dt;
    m_TallyActive = elapsed <= 1;
    return !m_TallyActive;
}
