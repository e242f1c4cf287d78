/*
 * Plays sounds by file name: findSound turns the name into a full path, and the play functions
 * pass it to the one installed device. There is always a device, since setDevice puts the silent
 * base class in place of null.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

namespace vorla::audio {
namespace {

std::unique_ptr<AudioDevice>& installedDevice() {
    // The holder is never deleted, so code that runs at exit can still reach it.
    static auto* device = new std::unique_ptr(std::make_unique<AudioDevice>());
    return *device;
}

std::string findSound(const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) console::reportMissing("sound", file);
    return path;
}

}  // namespace

void setDevice(std::unique_ptr<AudioDevice> device) {
    installedDevice() = device ? std::move(device) : std::make_unique<AudioDevice>();
}

AudioDevice& device() {
    return *installedDevice();
}

void playMusic(const std::string& file, bool loop) {
    const std::string path = findSound(file);
    if (!path.empty()) device().playMusic(path, loop);
}

SoundId playEffect(const std::string& file, const EffectOptions& options) {
    const std::string path = findSound(file);
    return path.empty() ? kNoSound : device().playEffect(path, options);
}

}  // namespace vorla::audio
