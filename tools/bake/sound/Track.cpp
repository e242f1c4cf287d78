/*
 * Builds a sound as interleaved float samples in memory and leaves synthesis, effects and encoding
 * to outside programs. SoX and FluidSynth leave raw floats in the output file, which mixInOutput
 * adds to the samples; where a program needs the track so far, writeInput puts it in the input
 * file first. Both files are reused by each step, so a step must take in its output before the
 * next one runs.
 */
#include "tools/bake/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <span>

#include "tools/bake/Process.h"

namespace bake {
namespace {

constexpr int kRate = 44100;
constexpr size_t kChannels = 2;

std::string run(const std::vector<std::string>& command, const SourceLine& step) {
    const ProcessResult result = runProcess(command);
    if (!result.succeeded) step.fail(command.front() + " failed: " + result.output);
    return result.output;
}

// The rate and channel count stand before the input because raw samples have no header to tell SoX
// what they are. The output takes them over from the input.
void runSox(const std::string& input, const fs::path& output, std::span<const std::string> effects,
            const SourceLine& step) {
    // -R makes the noise the same in every bake.
    std::vector<std::string> command = {
        "sox", "-R", "-r", std::to_string(kRate), "-c", std::to_string(kChannels), input, output};
    command.insert(command.end(), effects.begin(), effects.end());
    run(command, step);
}

/// abc2midi carries on after a wrong note or a short bar, and only says so.
void checkScore(const fs::path& score, const std::string& report) {
    // In "Warning in line-char 12-5 : short bar", the first group takes 12, \S* passes over "-5"
    // and the second group takes "short bar". Only the first complaint is reported.
    const std::regex complaint(R"((?:Error|Warning) in line(?:-char)? (\d+)\S* : (.*))");
    if (std::smatch match; std::regex_search(report, match, complaint)) {
        throw SourceError(score, std::stoi(match[1]), match[2]);
    }
}

}  // namespace

Track::Track(const fs::path& scratch) : m_Scratch(scratch) {
    fs::create_directories(m_Scratch);
}

Track::~Track() {
    std::error_code ignored;
    fs::remove_all(m_Scratch, ignored);
}

void Track::addSynth(const SourceLine& step) {
    if (step.number(1) <= 0) step.fail("'synth' needs a length above 0");  // SoX would never stop.
    // The words go in with their keyword, since "synth" is itself the name of the SoX effect. "-n"
    // stands for no input file.
    runSox("-n", m_Output, step.words, step);
    mixInOutput();
}

void Track::addScore(const fs::path& score, const SourceLine& step) {
    const fs::path midi = m_Scratch / "score.mid";
    checkScore(score, run({"abc2midi", score, "-o", midi}, step));
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "--reverb=0", "--chorus=0", "-r",
         std::to_string(kRate), "-T", "raw", "-O", "float", "-F", m_Output, TAVO_SOUND_FONT, midi},
        step);
    mixInOutput();
}

void Track::filter(const SourceLine& step) {
    writeInput();
    runSox(m_Input, m_Output, std::span(step.words).subspan(1), step);
    // Emptying the samples makes the mix below a replacement; otherwise the unfiltered sound would
    // be heard along with the filtered one.
    m_Samples.clear();
    mixInOutput();
}

void Track::foldIntoLoop(double seconds) {
    // Rounding to whole frames before multiplying by the channels keeps the length even, so left
    // folds onto left. Two seconds make 88200 frames or 176400 samples, and sample 176400 lands on
    // 0. A tail longer than the loop wraps round repeatedly, and a track that is too short is
    // filled up with silence.
    const size_t length = static_cast<size_t>(std::lround(seconds * kRate)) * kChannels;
    for (size_t index = length; index < m_Samples.size(); ++index)
        m_Samples[index % length] += m_Samples[index];
    m_Samples.resize(length);
}

void Track::normalise(double peakDecibels, const SourceLine& step) {
    float peak = 0;
    for (const float sample : m_Samples) peak = std::max(peak, std::abs(sample));
    // An empty track ends here too, before the division by the peak.
    if (peak == 0) step.fail("the sound is silent");
    // For a target of -20 dB the wanted peak is 0.1; a track that peaks at 0.5 then gets a gain of
    // 0.2.
    const auto gain = static_cast<float>(std::pow(10, peakDecibels / 20) / peak);
    for (float& sample : m_Samples) sample *= gain;
}

void Track::writeMp3(const fs::path& file, const SourceLine& step) const {
    // Whole-number samples: LAME would raise floating-point ones to full scale.
    const fs::path wave = m_Scratch / "finished.aiff";
    writeInput();
    runSox(m_Input, wave, {}, step);
    fs::create_directories(file.parent_path());
    // LAME records its padding in the file, so the decoder gives back exactly these samples.
    run({"lame", "--quiet", "-V", "2", wave, file}, step);
}

void Track::mixInOutput() {
    const std::string bytes = readFile(m_Output);
    // The track grows to the longer of the two and new samples start at zero, so each sound is
    // laid over the track from its beginning.
    m_Samples.resize(std::max(m_Samples.size(), bytes.size() / sizeof(float)));
    for (size_t index = 0; index < bytes.size() / sizeof(float); ++index) {
        float sample = 0;
        // Copying the bytes avoids reading floats through a pointer to characters.
        std::memcpy(&sample, bytes.data() + index * sizeof sample, sizeof sample);
        m_Samples[index] += sample;
    }
}

void Track::writeInput() const {
    writeFile(m_Input, {reinterpret_cast<const char*>(m_Samples.data()), m_Samples.size() * sizeof(float)});
}

}  // namespace bake
