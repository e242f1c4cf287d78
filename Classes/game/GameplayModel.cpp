/*
 * Answers questions about shots gliding into a chain and prunes the combo pairs, working on the
 * model's public lists.
 */
#include "game/GameplayModel.h"

#include <algorithm>

bool GameplayModel::checkBallShoving(const BallSprite* ahead, const BallSprite* behind, float& room) const {
    for (const ShoveRecord& record : m_ShoveRecords) {
        if (record.target != (record.inFront ? behind : ahead)) continue;
        // The room grows as the shot glides in: at a spacing of 40, with 15 still to glide, it is
        // 25.
        room = m_BallSize - record.distance;
        return true;
    }
    return false;
}

bool GameplayModel::checkShoingAtBallBehind(const BallSprite* ball) const {
    return std::ranges::any_of(
        m_ShoveRecords, [&](const ShoveRecord& record) { return record.target == ball && !record.inFront; });
}

void GameplayModel::updateCombData() {
    std::erase_if(m_ComboPairs, [](const ComboPair& pair) {
        const BallSprite& ahead = *pair.ahead;
        const BallSprite& behind = *pair.behind;
        // The two must still be direct neighbours in different segments; once the gap has closed,
        // the pair is dropped.
        const bool acrossGap = !ahead.m_Removed && ahead.neighbor(false) == &behind &&
                               ahead.getWhichduan() != behind.getWhichduan();
        const bool alike = ahead.getIndexColor() != kThrusterColor &&
                           ahead.getIndexColor() == behind.getIndexColor() && ahead.m_Wave == behind.m_Wave;
        return !(acrossGap && alike);
    });
}
