#pragma once

#include <string>

#include "engine/core/Geometry.h"

/// Walks the game from its loading screen to its last panels, as a player would see them, and saves a
/// picture of each state into `folder`: the screens and dialogs, a level of each world, the items, the
/// bosses, and every panel with its boss and native-ad layouts. Starts from an empty save in `saveFolder`.
/// Throws when a state cannot be reached.
void takeTour(const std::string& folder, const std::string& saveFolder, vorla::Size size);
