#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Holds the device lock for one change to the mixer.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

AudioDevice& AudioDevice::Instance() {
  static AudioDevice device;
  return device;
}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(AudioOutput output) {
  if (isOpen()) return true;
  // The hint is read when the audio subsystem starts; it outranks SDL_AUDIODRIVER from the
  // environment, and is dropped afterwards so a later Speakers open gets the real device.
  if (output == AudioOutput::Silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (output == AudioOutput::Silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (started != 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  // Closing waits for two buffers to drain: the silent device, which no one hears, takes
  // small ones so that a headless run exits without that wait (about 50 ms at 1024).
  wanted.samples = output == AudioOutput::Silent ? 128 : 1024;
  wanted.callback = &AudioDevice::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_ = std::make_unique<AudioMixer>(obtained.freq);
  mixer_->SetMasterVolume(masterVolume_);
  device_ = device;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Close() {
  if (!isOpen()) return;
  SDL_CloseAudioDevice(device_);  // waits for the callback to return
  device_ = 0;
  mixer_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string AudioDevice::driver() const {
  const char* name = isOpen() ? SDL_GetCurrentAudioDriver() : nullptr;
  return name ? name : "";
}

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto& device = *static_cast<AudioDevice*>(self);
  device.mixer_->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioDevice::SetMasterVolume(float volume) {
  masterVolume_ = Mathf::Clamp01(volume);
  if (!isOpen()) return;
  DeviceLock lock(device_);
  mixer_->SetMasterVolume(masterVolume_);
}

AudioDevice::VoiceId AudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
  if (!isOpen()) return 0;
  DeviceLock lock(device_);
  return mixer_->Play(std::move(clip), volume, pitch, loop);
}

void AudioDevice::Change(VoiceId id, float volume, float pitch, bool loop) {
  if (!isOpen() || id == 0) return;
  DeviceLock lock(device_);
  mixer_->Change(id, volume, pitch, loop);
}

void AudioDevice::Stop(VoiceId id) {
  if (!isOpen() || id == 0) return;
  DeviceLock lock(device_);
  mixer_->Stop(id);
}

}  // namespace engine
