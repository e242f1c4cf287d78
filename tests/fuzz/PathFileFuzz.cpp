// A level's path file: the paths, their lead-ins, and the trailer read back from the end.

#include "FuzzInput.h"
#include "game/BallPath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BallPath& paths = *BallPath::getInstance();
    paths.setHidePointNumber(4);
    paths.initTotalRoadData(fuzz::scratchFile(fuzz::text(data, size)));
    for (int taken = 0; taken < 64 && paths.takeLastPoint(); ++taken) {
    }
    paths.processPointAdaptInLine();
    for (int line = 0; line < static_cast<int>(paths.m_Paths.size()); ++line)
        paths.calDistance(line, 0, static_cast<int>(paths.m_Paths[line].size()) - 1);
    return 0;
}
