#pragma once

#include <array>
#include <optional>

#include "common/CSafeType.h"
#include "game/GameplayModel.h"

/// Keeps the score and the combos of the level being played, and rates the result.
///
/// After a win it runs the tally, which counts off the stretch of each path that its chain did not reach.
class ScoreControl {
public:
    static ScoreControl* shared();

    /// Starts a level's count from nothing. The last rating stays.
    bool init();

    void addTotalScore(int points);
    void addComb();
    int getScore() const;
    int getCombo() const;
    /// The rating that `setTotalscore` gave last.
    int getCurrentGetStar() const;
    /// Settles the level: pays the combo bonus, rates the score and starts afresh.
    void setTotalscore();

    /// Starts the tally.
    void endscore();
    /// One frame of the tally; true on the one that finishes it.
    bool handleGetScoreInLine(float dt);
    /// Scores a marker of the tally, with its flying label.
    void setDesballScore(int points, vorla::Vec2 position);
    static void clearSprite(vorla::Node* node);

private:
    bool hasMarkers(int line) const;
    void countMarker(int line, float dt);
    bool closeTally(float dt);

    Common::CSafeType<int> m_Score;
    Common::CSafeType<int> m_Combo;
    Common::CSafeType<int> m_Stars;

    bool m_TallyActive = false;
    std::array<Polyline, kMaxPaths> m_TallyPoints;
    std::array<std::size_t, kMaxPaths> m_TallyIndex{};
    std::array<float, kMaxPaths> m_TallyTimer{};  ///< The first also times the closing phase.
    bool m_TallySoundOn = false;
    std::optional<unsigned> m_TallySoundId;
};
