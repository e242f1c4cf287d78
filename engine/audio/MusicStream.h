#pragma once

#include <array>
#include <string>

#include "engine/audio/SoundFile.h"

namespace vorla {

/// One piece of music, decoded about a second ahead of what is heard. It plays from construction on, for
/// as long as `refill` is called often enough. A loop queues its start right behind its end, without a gap.
class MusicStream {
public:
    MusicStream(const std::string& path, bool loop);

    void refill();
    void pause();
    void resume();

private:
    void queueNextBlock(ALuint buffer);

    SoundFile m_File;
    bool m_Loops;
    bool m_Paused = false;
    std::array<AlBuffer, 6> m_Buffers;
    AlSource m_Source;
};

}  // namespace vorla
