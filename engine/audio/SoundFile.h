#pragma once

#include <sndfile.h>

#include <string>

#include "engine/audio/AlObject.h"
#include "engine/core/CHandle.h"

namespace vorla {

/// Decodes a mono or stereo file from front to back. One that cannot be decoded is reported as missing,
/// and is empty.
class SoundFile {
public:
    explicit SoundFile(const std::string& path);

    sf_count_t frames() const { return m_File ? m_Info.frames : 0; }

    /// Puts up to `frames` into the buffer; false when none are left.
    bool readInto(ALuint buffer, sf_count_t frames);
    void rewind();

private:
    SF_INFO m_Info{};
    CHandle<SNDFILE, sf_close> m_File;
};

}  // namespace vorla
