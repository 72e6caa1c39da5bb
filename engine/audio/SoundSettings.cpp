/*
 * Passes the two volumes between the stored settings and the audio device; the settings keep the
 * values, and nothing is cached here.
 */
#include "engine/audio/SoundSettings.h"

#include "engine/audio/AudioDevice.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {
// These keys name values already stored, so renaming one makes its volume fall back to 1.
constexpr const char* kVolumeKey = "Volume";
constexpr const char* kMusicVolumeKey = "MusicVolume";
}  // namespace

// Clamped on reading too, since the stored number may be out of range: 1.5 reads as 1.
float SoundSettings::Volume() { return Mathf::Clamp01(Settings::GetFloat(kVolumeKey, 1.0f)); }
float SoundSettings::MusicVolume() { return Mathf::Clamp01(Settings::GetFloat(kMusicVolumeKey, 1.0f)); }

void SoundSettings::Apply() {
  AudioDevice::Instance().SetMasterVolume(Volume());
  AudioDevice::Instance().SetMusicVolume(MusicVolume());
}

void SoundSettings::SetVolume(float volume) {
  Settings::SetFloat(kVolumeKey, Mathf::Clamp01(volume));
  AudioDevice::Instance().SetMasterVolume(volume);
}

void SoundSettings::SetMusicVolume(float volume) {
  Settings::SetFloat(kMusicVolumeKey, Mathf::Clamp01(volume));
  AudioDevice::Instance().SetMusicVolume(volume);
}

}  // namespace engine
