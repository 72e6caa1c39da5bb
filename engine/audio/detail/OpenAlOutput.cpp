/*
 * Opens a device, builds one context on it and makes it current; every later call works on that
 * context. Sources and clip buffers come out of it, and BufferOf fills a cache that
 * ForgetUnusedBuffers and the destructor empty. A failed constructor has to release what it opened
 * itself, because the destructor does not run for a half-built object. Sources must be deleted
 * before this object goes, since a buffer still attached to a source cannot be deleted.
 */
#include "engine/audio/detail/OpenAlOutput.h"

#include <stdexcept>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine::detail {
namespace {

template <class Fn>
Fn DeviceFunction(ALCdevice* device, const char* name) {
  return reinterpret_cast<Fn>(alcGetProcAddress(device, name));
}

}  // namespace

// The null device puts the question to the library itself, so this works before anything is open.
bool OpenAlOutput::HasLoopback() { return alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_TRUE; }

OpenAlOutput::OpenAlOutput(Kind kind, int rate) : kind_(kind), rate_(rate) {
  if (kind == Kind::Loopback) {
    if (!HasLoopback()) throw std::runtime_error("OpenAL has no loopback device");
    // Looked up with a null device, because one of these functions is what opens the device.
    auto openLoopback = DeviceFunction<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    renderSamples_ = DeviceFunction<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
    device_ = openLoopback ? openLoopback(nullptr) : nullptr;
  } else {
    device_ = alcOpenDevice(nullptr);
  }
  if (!device_) throw std::runtime_error("OpenAL cannot open a device");

  // A list of key and value pairs closed by a 0. At most 11 slots are used: 6 for loopback, 2 for
  // the limiter, 2 for HRTF and the 0.
  ALCint attributes[16];
  int n = 0;
  if (kind == Kind::Loopback) {
    for (ALCint value :
         {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate})
      attributes[n++] = value;
  }
  // A sum of loud sounds is brought down smoothly instead of clipping.
  if (alcIsExtensionPresent(device_, "ALC_SOFT_output_limiter")) {
    attributes[n++] = ALC_OUTPUT_LIMITER_SOFT;
    attributes[n++] = ALC_TRUE;
  }
  // Panning between two speakers, the same on every machine (no head-related filters).
  if (alcIsExtensionPresent(device_, "ALC_SOFT_HRTF")) {
    attributes[n++] = ALC_HRTF_SOFT;
    attributes[n++] = ALC_FALSE;
  }
  attributes[n] = 0;
  context_ = alcCreateContext(device_, attributes);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    // A context can exist and still fail to become current; it has to go before its device is
    // closed.
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
    throw std::runtime_error("OpenAL cannot make a context");
  }
  // A real device may run at another frequency than the one asked for, so rate_ takes what it
  // reports. Loopback keeps the requested rate, which its attributes demanded.
  if (kind == Kind::Device) {
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate_);
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
      pauseDevice_ = DeviceFunction<LPALCDEVICEPAUSESOFT>(device_, "alcDevicePauseSOFT");
      resumeDevice_ = DeviceFunction<LPALCDEVICERESUMESOFT>(device_, "alcDeviceResumeSOFT");
    }
  }
  // With a rolloff of 1 and a reference distance of 2, a source 8 away plays at 2 / (2 + 6) =
  // 0.25.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  ChooseResampler();
}

OpenAlOutput::~OpenAlOutput() {
  // Buffers are deleted while the context is still current, as AL calls need one; then the context
  // is released before it is destroyed, and the device goes last.
  for (auto& [clip, upload] : buffers_) alDeleteBuffers(1, &upload.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlOutput::ChooseResampler() {
  if (!alIsExtensionPresent("AL_SOFT_source_resampler")) return;
  auto stringAt = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
  if (!stringAt) return;
  // The clips are 22.05 kHz: a sinc filter keeps their mirror images out of the top octave,
  // which a linear resampler lets through. The first (shortest) sinc is plenty.
  const ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
  for (ALint i = 0; i < count; ++i) {
    const char* name = stringAt(AL_RESAMPLER_NAME_SOFT, i);
    if (name && std::string_view(name).find("Sinc") != std::string_view::npos) {
      resampler_ = i;
      return;
    }
  }
  // Index 2 exists only from a count of 3. With fewer, resampler_ stays -1 and NewSource leaves
  // the library's default in place.
  if (count > 2) resampler_ = 2;  // cubic
}

void OpenAlOutput::Render(float* out, int frames) {
  // On a device output renderSamples_ is null, so out is left untouched.
  if (renderSamples_ && frames > 0) renderSamples_(device_, out, frames);
}

void OpenAlOutput::SetDevicePaused(bool paused) {
  if (kind_ != Kind::Device || !pauseDevice_) return;
  paused ? pauseDevice_(device_) : resumeDevice_(device_);
}

void OpenAlOutput::SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
  const glm::vec3 p = ToAl(position), f = ToAl(forward), u = ToAl(up);
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  // One array holds both directions, forward first and then up.
  const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

ALuint OpenAlOutput::NewSource() {
  // Clears any error left by an earlier call, which would otherwise be taken below for a failure
  // to generate the source.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  if (resampler_ >= 0) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, resampler_);
  return source;
}

void OpenAlOutput::DeleteSource(ALuint source) {
  // A playing source refuses a change of buffer, so it is stopped before the buffer is detached.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  alDeleteSources(1, &source);
}

ALuint OpenAlOutput::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip || clip->frames() == 0) return 0;
  auto it = buffers_.find(clip.get());
  // The same address may hold a new clip once the old one is gone.
  if (it != buffers_.end() && it->second.clip.lock() == clip) return it->second.buffer;
  if (it != buffers_.end()) {
    // The entry belongs to a clip that is gone; its buffer would leak if the entry were just
    // overwritten.
    alDeleteBuffers(1, &it->second.buffer);
    buffers_.erase(it);
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const auto& samples = clip->samples();
  // The size is in bytes: 22050 samples of two bytes each make 44100.
  alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->frequency());
  // The cache holds the clip weakly, so it does not keep it alive and ForgetUnusedBuffers can see
  // it expire.
  buffers_[clip.get()] = {clip, buffer};
  return buffer;
}

void OpenAlOutput::ForgetUnusedBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    // A voice in OpenAlVoices holds its clip until its source is deleted, so the buffer it plays
    // does not expire under it.
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.buffer);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::detail
