/*
 * Plays the game's sound through OpenAL voices, to the speakers or silently in step with game
 * time. Where OpenAL has loopback, this code pulls the mix itself, from SDL's audio callback or
 * from Render, and both go through MixBlock; otherwise OpenAL drives the device alone. The main
 * thread and the callback share an atomic pause flag and a count of mixed blocks, which serves as
 * the voices' clock. Volumes, pause reasons and the recording path are kept while closed and take
 * effect on opening.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/audio/detail/OpenAlOutput.h"
#include "engine/audio/detail/OpenAlVoices.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
constexpr int kSpeakerRate = 44100;
constexpr int kSpeakerBlock = 1024;
constexpr int kLongestSilentBlock = 4096;
}  // namespace

struct AudioDevice::Shared {
  std::atomic<bool> paused{false};
  std::atomic<long long> blocks{0};
  // Not atomic: once the output runs, only MixBlock touches it, and Open resets it before the
  // callback can start.
  bool outputClosed = false;  // the last block went out faded to nothing: the output is paused
};

AudioDevice& AudioDevice::Instance() {
  static AudioDevice device;
  return device;
}

AudioDevice::AudioDevice() : shared_(std::make_unique<Shared>()) {}
AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(AudioOutput output, int silentRate) {
  // An output already open stays as it is, whatever the arguments ask for.
  if (isOpen()) return true;
  shared_->blocks = 0;
  shared_->outputClosed = false;
  pendingFrames_ = 0;
  try {
    if (output == AudioOutput::Silent) {
      output_ = std::make_unique<detail::OpenAlOutput>(detail::OpenAlOutput::Kind::Loopback, silentRate);
    } else if (!OpenSpeakers()) {
      return false;
    }
  } catch (const std::runtime_error& e) {
    Log::Warning(std::string("no sound: ") + e.what());
    return false;
  }
  voices_ = std::make_unique<detail::OpenAlVoices>(*output_);
  voices_->SetBusVolumes(masterVolume_, musicVolume_);
  if (!recordPath_.empty()) bus_.StartCapture();
  ApplyPause();
  // SDL opens a device paused, so the callback first runs here, once the output, voices, volumes
  // and pause state it depends on are in place.
  if (sdlDevice_ != 0) SDL_PauseAudioDevice(sdlDevice_, 0);
  return true;
}

bool AudioDevice::OpenSpeakers() {
  // Without loopback there is no mix to pull, so OpenAL opens the speakers itself and SDL is not
  // used.
  if (!detail::OpenAlOutput::HasLoopback()) {
    output_ = std::make_unique<detail::OpenAlOutput>(detail::OpenAlOutput::Kind::Device, kSpeakerRate);
    return true;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSpeakerRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kSpeakerBlock;
  wanted.callback = &AudioDevice::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // Only the rate may differ from the one wanted; SDL converts format and channels if need be. The
  // loopback is then made at the obtained rate, say 48000 instead of 44100, so that pitch and
  // speed stay right.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  try {
    output_ = std::make_unique<detail::OpenAlOutput>(detail::OpenAlOutput::Kind::Loopback, obtained.freq);
  } catch (...) {
    // Undoes the SDL steps before Open turns the exception into a warning, so a failed opening
    // leaves no device behind. sdlDevice_ is set only after this point.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw;
  }
  sdlDevice_ = device;
  return true;
}

void AudioDevice::Close() {
  if (!isOpen()) return;
  // The callback uses output_ and bus_, so it has to be gone before either is taken apart or read
  // below.
  if (sdlDevice_ != 0) {
    SDL_CloseAudioDevice(sdlDevice_);  // waits for the callback to return
    sdlDevice_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Read now, as the recording needs the rate after the output is destroyed. The voices go first
  // because they were built on the output.
  const int rate = output_->rate();
  voices_.reset();
  output_.reset();
  WriteRecording(rate);
}

std::string AudioDevice::driver() const {
  if (!isOpen()) return "";
  if (output_->kind() == detail::OpenAlOutput::Kind::Device) return "openal";
  // Loopback with no SDL device is the silent output, mixed by Render.
  if (sdlDevice_ == 0) return "loopback";
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

int AudioDevice::rate() const { return output_ ? output_->rate() : 0; }

void AudioDevice::SetMasterVolume(float volume) {
  masterVolume_ = Mathf::Clamp01(volume);
  if (voices_) voices_->SetBusVolumes(masterVolume_, musicVolume_);
}

void AudioDevice::SetMusicVolume(float volume) {
  musicVolume_ = Mathf::Clamp01(volume);
  if (voices_) voices_->SetBusVolumes(masterVolume_, musicVolume_);
}

AudioDevice::VoiceId AudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                       const glm::vec3& position, double offset) {
  if (!isOpen()) return 0;
  return voices_->Play(std::move(clip), settings, position, offset, shared_->blocks);
}

void AudioDevice::Change(VoiceId id, const VoiceSettings& settings) {
  if (isOpen() && id != 0) voices_->Change(id, settings);
}

void AudioDevice::Move(VoiceId id, const glm::vec3& position) {
  if (isOpen() && id != 0) voices_->Move(id, position);
}

void AudioDevice::Stop(VoiceId id) {
  if (isOpen() && id != 0) voices_->Stop(id, shared_->blocks);
}

void AudioDevice::SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
  if (!isOpen()) return;
  output_->SetListener(position, forward, up);
  voices_->SetListener(position);
}

void AudioDevice::Pause(AudioPause reason) {
  // Each reason is a bit of its own, so sound returns only when the last one is lifted: resuming
  // from the menu while the window is in the background leaves it paused.
  const auto pauses = static_cast<std::uint8_t>(pauses_ | static_cast<std::uint8_t>(reason));
  if (pauses == pauses_) return;
  pauses_ = pauses;
  ApplyPause();
}

void AudioDevice::Resume(AudioPause reason) {
  const auto pauses = static_cast<std::uint8_t>(pauses_ & ~static_cast<std::uint8_t>(reason));
  if (pauses == pauses_) return;
  pauses_ = pauses;
  ApplyPause();
}

void AudioDevice::ApplyPause() {
  // The flag reaches MixBlock at its next block; the call below is for the output itself.
  shared_->paused = paused();
  if (output_) output_->SetDevicePaused(paused());
}

void AudioDevice::Update() {
  if (!isOpen()) return;
  // A device that mixes on its own tells no blocks: count a frame as one.
  if (output_->kind() == detail::OpenAlOutput::Kind::Device && !paused()) ++shared_->blocks;
  voices_->Update(shared_->blocks);
  output_->ForgetUnusedBuffers();
}

void AudioDevice::Render(double seconds) {
  // Render is for the silent output only; with speakers the callback does the mixing. Time passed
  // while paused is dropped, not made up later.
  if (!isOpen() || sdlDevice_ != 0 || output_->kind() != detail::OpenAlOutput::Kind::Loopback || paused()) return;
  // The fraction of a frame is carried over so that sound keeps up with game time. At a rate of
  // 22050 and steps of 1/60 s, each step is worth 367.5 frames: the first mixes 367, the next 368.
  pendingFrames_ += std::max(seconds, 0.0) * output_->rate();
  auto frames = static_cast<long long>(std::floor(pendingFrames_));
  pendingFrames_ -= static_cast<double>(frames);
  while (frames > 0) {
    // Long steps are cut into blocks to bound the buffer: 10000 frames become 4096, 4096 and 1808.
    // A frame is two floats, left and right.
    const int block = static_cast<int>(std::min<long long>(frames, kLongestSilentBlock));
    block_.resize(2 * static_cast<std::size_t>(block));
    MixBlock(block_.data(), block);
    frames -= block;
  }
}

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  // SDL counts bytes, MixBlock stereo frames of 8 bytes: 8192 bytes are 1024 frames.
  static_cast<AudioDevice*>(self)->MixBlock(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioDevice::MixBlock(float* out, int frames) {
  Shared& shared = *shared_;
  // Read once, so that the whole block sees one pause state even if the main thread changes it
  // meanwhile.
  const bool pausing = shared.paused;
  // The first block after a pause begins is still mixed, to fade out; the ones after it are plain
  // silence. They are not counted, so the voices' clock stands still during the pause.
  if (pausing && shared.outputClosed) {
    std::fill(out, out + 2 * frames, 0.0f);
    return;
  }
  output_->Render(out, frames);
  // The bus gets both the state wanted now and the state the last block ended in, which differ
  // just on the block where a pause starts or ends.
  bus_.Process(out, frames, pausing, shared.outputClosed);
  shared.outputClosed = pausing;
  ++shared.blocks;
}

int AudioDevice::sounding() const { return voices_ ? voices_->sounding() : 0; }

void AudioDevice::RecordTo(std::string path) {
  recordPath_ = std::move(path);
  if (isOpen() && !recordPath_.empty()) bus_.StartCapture();
}

void AudioDevice::WriteRecording(int rate) {
  if (recordPath_.empty() || !bus_.capturing()) return;
  const std::vector<float> mixed = bus_.TakeCapture();
  PcmSound sound;
  sound.sampleRate = rate;
  sound.channels = 2;
  sound.samples.reserve(mixed.size());
  // Clamped before scaling, as a louder mix would not fit 16 bits. 1.0 becomes 32767 and -1.0
  // becomes -32767.
  for (float x : mixed)
    sound.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)));
  const auto bytes = WavCodec::Encode(sound);
  std::ofstream file(recordPath_, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened also ends up here, since the stream keeps its failed state
  // through the write.
  if (!file) Log::Warning("cannot write the sound recording " + recordPath_);
}

}  // namespace engine
