#pragma once
// The OpenAL Soft context the engine's sound goes through, private to engine/audio. It is
// opened either on a loopback device (ALC_SOFT_loopback: nothing is played, the owner asks
// for each block of stereo float frames and hands them on, to SDL's output or to nowhere),
// or, where the library has no loopback (a browser), on the default output device, which
// then mixes on its own. Extensions are found at run time and used only when present:
// the output limiter, the sinc resampler, pausing the device. Clip samples are uploaded
// once per clip and shared by every voice that plays it. Render may run on another thread
// than the AL calls (OpenAL Soft takes its own locks); everything else is main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <glm/vec3.hpp>

namespace engine {
class AudioClip;
}

namespace engine::detail {

class OpenAlOutput {
 public:
  enum class Kind { Loopback, Device };

  // Throws std::runtime_error saying what failed. A loopback output mixes at `rate` Hz.
  OpenAlOutput(Kind kind, int rate);
  ~OpenAlOutput();
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  static bool HasLoopback();

  Kind kind() const { return kind_; }
  int rate() const { return rate_; }
  // Loopback only: mixes the next `frames` stereo frames into out[0 .. 2 * frames).
  void Render(float* out, int frames);
  // A device output stops and starts mixing (no-op for loopback, whose owner just stops asking).
  void SetDevicePaused(bool paused);

  // The listener in engine coordinates (Y up, Z forward, X right).
  void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);

  // A new source set up to resample with the best filter at hand; 0 when none is left.
  ALuint NewSource();
  void DeleteSource(ALuint source);
  // The clip's samples as a buffer, uploaded on first use; 0 for an empty clip.
  ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip);
  // Drops buffers of clips no one holds any more (no source may still be playing them).
  void ForgetUnusedBuffers();

 private:
  void ChooseResampler();

  Kind kind_;
  int rate_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
  LPALCDEVICEPAUSESOFT pauseDevice_ = nullptr;
  LPALCDEVICERESUMESOFT resumeDevice_ = nullptr;
  ALint resampler_ = -1;  // AL_SOURCE_RESAMPLER_SOFT value, -1 without the extension
  struct Upload {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };
  std::map<const AudioClip*, Upload> buffers_;
};

// Engine coordinates are left-handed (Z forward), OpenAL's right-handed (-Z forward).
inline glm::vec3 ToAl(const glm::vec3& v) { return {v.x, v.y, -v.z}; }

}  // namespace engine::detail
