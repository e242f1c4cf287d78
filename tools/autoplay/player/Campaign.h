#pragma once

#include <functional>

/// Goes from the title screen through the map, the level pages and the unlock panels, by touches and the
/// back key alone, until level `last` is won. Lost levels are tried again, and earlier ones are replayed
/// where stars are lacking. `play` plays each level that has started. Throws where there is no way on.
void playCampaign(int last, const std::function<void()>& play);
