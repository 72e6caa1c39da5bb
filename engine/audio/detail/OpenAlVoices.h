#pragma once
// The voices that are sounding, each an OpenAL source playing a clip, private to
// engine/audio. A voice starts silent and stops silent: its loudness is raised after the
// first block mixed with it and dropped one block before it is taken away, and OpenAL
// ramps each loudness change over a block, so no sound starts or ends with a click.
// Loudness = the voice's volume x its bus's volume x the fade before its max distance
// from the listener. Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/detail/OpenAlOutput.h"

namespace engine::detail {

class OpenAlVoices {
 public:
  using VoiceId = std::uint64_t;

  explicit OpenAlVoices(OpenAlOutput& output) : output_(output) {}
  ~OpenAlVoices();

  // 0 when the clip is empty or no source is left. It starts `offset` seconds into the clip.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, const glm::vec3& position,
               double offset, long long blocksMixed);
  void Change(VoiceId id, const VoiceSettings& settings);
  void Move(VoiceId id, const glm::vec3& position);
  void Stop(VoiceId id, long long blocksMixed);
  void SetBusVolumes(float sound, float music);
  void SetListener(const glm::vec3& position) { listener_ = position; }
  // Applies loudness, ends voices whose clip has run out and takes away those stopped
  // long enough ago, given how many blocks the output has mixed so far.
  void Update(long long blocksMixed);
  // Voices playing and not on their way out.
  int sounding() const;

 private:
  enum class Stage { Starting, Playing, Stopping };
  struct Voice {
    ALuint source = 0;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    glm::vec3 position{0};
    Stage stage = Stage::Starting;
    long long since = 0;  // blocks mixed when the stage began
  };
  float GainOf(const Voice& voice) const;
  void Apply(const Voice& voice) const;

  OpenAlOutput& output_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 1;
  float soundVolume_ = 1;
  float musicVolume_ = 1;
  glm::vec3 listener_{0};
};

}  // namespace engine::detail
