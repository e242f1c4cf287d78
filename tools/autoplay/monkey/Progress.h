#pragma once

#include <random>

/// Progress that a stretch of random input starts from, as play would have left it.
enum class Progress {
    Fresh,       ///< Nothing won, every tutorial still to come.
    FewLevels,   ///< The first few levels won.
    ShutGate,    ///< Every level before a gate won, with too few stars to open it.
    LastLevels,  ///< All but the last levels won, with stars enough for every gate.
};

/// Writes that progress through the game's own records, which save it at once; the map shows it the next
/// time that it opens. A gate that has been opened stays open, so `ShutGate` falls back on `FewLevels`
/// once none is left. Needs the chapter list, which the map fills. Returns what it wrote.
Progress prepareProgress(Progress progress, std::mt19937& random);
