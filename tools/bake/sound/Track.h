#pragma once

#include <vector>

#include "tools/bake/Files.h"
#include "tools/bake/SourceLines.h"

namespace bake {

/// A stereo sound in the making. Each operation that can fail takes the recipe's line to blame.
class Track {
public:
    /// The outside programs work in the folder `scratch`, which lasts as long as the track.
    explicit Track(const fs::path& scratch);
    ~Track();

    /// Mixes in what SoX makes of the whole line, as a chain of effects.
    void addSynth(const SourceLine& step);
    /// Mixes in a performance of an ABC score.
    void addScore(const fs::path& score, const SourceLine& step);
    /// Passes the track through the SoX effects that follow the keyword.
    void filter(const SourceLine& step);
    /// Cuts the track to length and lays what rang on over its start, so that it repeats without a seam.
    void foldIntoLoop(double seconds);
    void normalise(double peakDecibels, const SourceLine& step);

    void writeMp3(const fs::path& file, const SourceLine& step) const;

private:
    void mixInOutput();
    void writeInput() const;

    fs::path m_Scratch;
    fs::path m_Input = m_Scratch / "input.f32";
    fs::path m_Output = m_Scratch / "output.f32";
    std::vector<float> m_Samples;  ///< Left and right by turns.
};

}  // namespace bake
