#pragma once
// How one voice sounds: its loudness, speed, looping, and where it is heard from. A
// spatial voice is placed in the world and heard from the listener: full loudness within
// referenceDistance, then falling as referenceDistance / distance, and silent from
// maxDistance on (the last quarter before it fades out, so a far sound ends softly
// instead of staying at a faint floor). A voice that is not spatial is heard as it is,
// in the middle (interface sounds, music). Music plays on its own bus, whose volume is
// set apart from the sounds'.
namespace engine {

enum class AudioBus { Sound, Music };

inline constexpr float kMinVoicePitch = 0.05f;
inline constexpr float kMaxVoicePitch = 4.0f;

struct VoiceSettings {
  float volume = 1;  // 0..1
  float pitch = 1;   // kMinVoicePitch..kMaxVoicePitch
  bool loop = false;
  bool spatial = true;
  float referenceDistance = 1;
  float maxDistance = 30;
  AudioBus bus = AudioBus::Sound;

  bool operator==(const VoiceSettings&) const = default;
};

// The share of a spatial voice's loudness left at this distance by the fade before maxDistance.
float DistanceFade(float distance, float maxDistance);

}  // namespace engine
