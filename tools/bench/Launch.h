#pragma once

#include <string>

/// The real game, launched as a player launches it: its own program, started anew, with its window on
/// SDL's offscreen driver and its own sound set-up. The moments are read from what it prints under
/// --verbose, so the game does nothing different for being timed.
namespace bench {

struct Launch {
    double firstPicture = 0;  ///< Seconds from just before the exec.
    double title = 0;
    bool silent = false;  ///< The game found no sound device and played in silence.
};

/// Launches the game on `saveFolder`, which is to be empty, waits for its title, and ends it as a
/// desktop does, with SIGTERM. Throws if it fails to get there in a minute or does not end cleanly.
Launch launchGame(const std::string& saveFolder);

/// Writes back what is pending and empties the page cache, so that the next launch reads its program,
/// libraries and package from the disk. Gives why it could not, or nothing.
std::string dropPageCache();

}  // namespace bench
