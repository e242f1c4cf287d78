/*
 * Opens a file through libsndfile and decodes it, block by block, into OpenAL buffers of floats.
 */
#include "engine/audio/SoundFile.h"

#include <AL/alext.h>

#include <vector>

#include "engine/core/Console.h"

namespace vorla {

SoundFile::SoundFile(const std::string& path) : m_File(sf_open(path.c_str(), SFM_READ, &m_Info)) {
    // A file with more than two channels is treated like one that failed to open.
    if (m_Info.channels > 2) m_File.reset();
    if (!m_File) console::reportMissing("sound", path);
}

bool SoundFile::readInto(ALuint buffer, sf_count_t frames) {
    if (!m_File) return false;
    std::vector<float> samples(static_cast<size_t>(frames * m_Info.channels));
    // Counts single samples, not frames: 8192 stereo frames ask for 16384.
    const sf_count_t count = sf_read_float(m_File.get(), samples.data(), std::ssize(samples));
    if (count <= 0) return false;

    const ALenum format = m_Info.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(count * sizeof(float)),
                 m_Info.samplerate);
    return true;
}

void SoundFile::rewind() {
    if (m_File) sf_seek(m_File.get(), 0, SEEK_SET);
}

}  // namespace vorla
