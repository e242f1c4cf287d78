/*
 * Maps colour codes to the names of their pictures, fonts and effects through one constant table.
 */
#include "game/BallColor.h"

#include <array>

#include "engine/core/Console.h"
#include "game/GameState.h"

using namespace vorla;

namespace {

// Ordered by colour code, with code 1 first. Orange shares its explosion with red, and pink
// borrows both font and explosion from purple.
constexpr std::array<BallColor, kBallColorCount> kColors{{
    {"red", "gamedigit_smallred_", "redballboom%d.png", 13},
    {"yellow", "gamedigit_smallyellow_", "yellowballboom%d.png", 19},
    {"green", "gamedigit_smallgreen_", "greenballboom%d.png", 4},
    {"blue", "gamedigit_smallblue_", "blueballboom%d.png", 1},
    {"purple", "gamedigit_smallpurple_", "purpleballboom%d.png", 10},
    {"orange", "gamedigit_smallorange_", "redballboom%d.png", 7},
    {"pink", "gamedigit_smallpurple_", "purpleballboom%d.png", 16},
}};

}  // namespace

const BallColor* BallColor::find(int code) {
    return code >= 1 && code <= kBallColorCount ? &kColors[code - 1] : nullptr;
}

const BallColor& BallColor::lookOf(int code) {
    const BallColor* color = find(code);
    // The thruster's code 0 and `kNoColor` end up here too.
    return color ? *color : kColors.front();
}

std::string ballAtlasName(const std::string& part) {
    return format("game_ball_%s.png", part.c_str());
}

std::string ballPictureName(int color, int rollFrame) {
    const char* name = BallColor::lookOf(color).name;
    // Blue at step 7 gives "game_ball_blue_7.png"; in colour-blind mode the step is ignored and
    // the name is "game_ball_semang_blue.png".
    return ballAtlasName(gameModel == 1 ? format("semang_%s", name) : format("%s_%d", name, rollFrame));
}
