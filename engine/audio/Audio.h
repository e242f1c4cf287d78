#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

/// The process's sound output. It is silent until the host installs a device.
namespace vorla::audio {

/// Null restores silence.
void setDevice(std::unique_ptr<AudioDevice> device);

/// For stopping, pausing and resuming.
AudioDevice& device();

/// These find the file through the search paths; a missing one is reported and plays nothing.
void playMusic(const std::string& file, bool loop);
SoundId playEffect(const std::string& file, const EffectOptions& options = {});

}  // namespace vorla::audio
