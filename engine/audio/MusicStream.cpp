/*
 * Six buffers go round in a ring: filled from the file, queued on the source, played, then taken
 * off and filled again by `refill`. At the end of a piece that does not loop they are not queued
 * again, so the queue runs empty and the source stops.
 */
#include "engine/audio/MusicStream.h"

namespace vorla {

constexpr sf_count_t kBlockFrames = 8192;

MusicStream::MusicStream(const std::string& path, bool loop) : m_File(path), m_Loops(loop) {
    for (const AlBuffer& buffer : m_Buffers) queueNextBlock(buffer.get());
    alSourcePlay(m_Source.get());
}

void MusicStream::refill() {
    // A paused source also counts as not playing, so going on would start it again.
    if (m_Paused) return;
    // Asked first: a source that runs dry during the refill would otherwise replay its last blocks.
    const bool silent = sourceValue(m_Source, AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint played = sourceValue(m_Source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source.get(), 1, &buffer);
        queueNextBlock(buffer);
    }
    if (silent && sourceValue(m_Source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(m_Source.get());
}

void MusicStream::pause() {
    m_Paused = true;
    alSourcePause(m_Source.get());
}

void MusicStream::resume() {
    m_Paused = false;
    refill();
}

void MusicStream::queueNextBlock(ALuint buffer) {
    bool filled = m_File.readInto(buffer, kBlockFrames);
    if (!filled && m_Loops) {
        m_File.rewind();
        // A file without any sound fails here too, and the buffer stays off the queue.
        filled = m_File.readInto(buffer, kBlockFrames);
    }
    if (filled) alSourceQueueBuffers(m_Source.get(), 1, &buffer);
}

}  // namespace vorla
