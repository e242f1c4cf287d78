#pragma once

#include <string>

namespace desktop {

/// Asks the player in a message box with that title whether to leave the game, and waits for the answer.
///
/// SDL shows the box from a process of its own and waits for it, and meanwhile its own handlers hold a
/// request to stop (SIGTERM, SIGINT) back until its next look at the events. So while the box is open, a
/// watcher ends the box on such a request, and the request reaches the game's loop at once: the answer
/// is then false, and an SDL_QUIT event waits for the loop, which ends as it does for any other stop.
/// True only if the player chose to quit, or if no box can be shown: the back key then leaves the game,
/// after a console line that says why, rather than doing nothing. The progress is saved as it changes.
bool playerWantsToQuit(const char* title);

/// Why SDL could not show a message box just now, in its words and with the likely cause, for the console.
std::string whyNoMessageBox();

}  // namespace desktop
