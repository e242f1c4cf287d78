/*
 * Plays one level from its route flash until the state is Over or the frame limit runs out. In
 * each frame the Player touches first, the harness steps once, and then the balls of every chain
 * are checked against their place and path. A broken chain or a missing resource leaves as an
 * exception, so an Outcome is returned only from a run without either.
 */
#include "player/Run.h"

#include <stdexcept>

#include "engine/core/Console.h"
#include "game/UIGameLayer.h"

using namespace vorla;

namespace {

constexpr int kLongestPlay = 15 * 60 * Harness::kFramesPerSecond;
/// How far a ball may be from the path point that it names.
constexpr float kPathTolerance = kBallSpacing / 2;

/// Null for a sound ball.
const char* faultOf(const BallSprite& ball, int index, const Polyline& path) {
    if (ball.m_Removed) return "is both removed and in a chain";
    if (ball.getIndexPosInLine() != index) return "has another index than its place";
    // Must come before the distance check, which uses this index to read the path.
    if (ball.m_PointIndex < 0 || ball.m_PointIndex >= std::ssize(path)) return "names no point of its path";
    // A position that is not finite fails this comparison too.
    return ball.getPosition().distance(path[ball.m_PointIndex]) <= kPathTolerance ? nullptr
                                                                                  : "is off its path";
}

void checkInvariants(const GameScene& scene, int frame) {
    for (int line = 0; line < scene.getLineCount(); ++line) {
        for (int index = 0; const BallSprite* ball : scene.m_LineBalls[line]) {
            if (const char* fault = faultOf(*ball, index, scene.m_LinePoints[line]))
                throw std::runtime_error(
                    format("frame %d: ball %d of path %d %s", frame, index, line, fault));
            ++index;
        }
    }
}

}  // namespace

Outcome playLevel(const GameScene& scene, Skill skill, std::uint32_t seed,
                  const std::function<void(int)>& onFrame) {
    Player player(scene, skill, seed);
    Outcome outcome;
    // Under the opening banner the state is still the previous level's.
    Harness::stepUntil("the route flash", [] { return gameState == GameState::RouteFlash; });
    bool lost = false;
    for (int frame = 0; frame < kLongestPlay && gameState != GameState::Over; ++frame) {
        // Read before the step, because Over itself does not tell a win from a loss. When the loop
        // ends at Over, this holds the state of the frame before: RunOut means a loss, another
        // state a win.
        lost = gameState == GameState::RunOut;
        player.act();
        Harness::step();
        checkInvariants(scene, frame);
        if (onFrame) onFrame(frame);
    }
    if (const auto missing = console::missingResources(); !missing.empty())
        throw std::runtime_error("missing " + missing.front());

    // A run that reaches the frame limit skips this and stays Stuck, but still reports its stars,
    // score and time.
    if (gameState == GameState::Over) outcome.result = lost ? Result::Loss : Result::Win;
    outcome.stars = scene.m_GameLayer->getCurrentStar();
    outcome.score = scene.m_GameLayer->getCurrentScore();
    outcome.seconds = scene.getTimeLong();
    return outcome;
}
