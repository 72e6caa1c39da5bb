#pragma once
// Plays a clip from its object's position. isPlaying follows game time: true for the
// clip's length (divided by the pitch) after Play, or until Stop when looping, whether or
// not the sound device is open. The sound itself goes to the AudioDevice when it is open,
// and follows the object while it sounds; a source playing while the device is closed (or
// has no voice left) gets its voice on a later frame, from where it has got to in its clip
// by then. A source that cannot be heard (volume 0, or spatial and at its max distance from
// the listener or beyond) gives its voice up until it can. Play restarts from the
// beginning; disabling the
// component stops it; playOnAwake plays it whenever it is enabled. Volume is clamped to
// 0..1 and pitch to 0.05..4 when used.
//
// Where it is heard (see VoiceSettings): spatial (the default) places it at the object,
// loud within referenceDistance and silent from maxDistance on; a source that is not
// spatial (interface, music) sounds the same wherever the listener is. music puts it on
// the music's volume instead of the sounds'.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioWorld;

class AudioSource final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("clip", &AudioSource::clip_)("volume", &AudioSource::volume_)("loop", &AudioSource::loop_)(
        "playOnAwake", &AudioSource::playOnAwake_)("pitch", &AudioSource::pitch_)("spatial", &AudioSource::spatial_)(
        "referenceDistance", &AudioSource::referenceDistance_)("maxDistance", &AudioSource::maxDistance_)(
        "music", &AudioSource::music_);
  }

  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip);  // stops the old one
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool spatial() const { return spatial_; }
  void SetSpatial(bool spatial);
  float referenceDistance() const { return referenceDistance_; }
  float maxDistance() const { return maxDistance_; }
  void SetDistances(float referenceDistance, float maxDistance);
  bool music() const { return music_; }
  void SetMusic(bool music);

  void Play();
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioWorld;

  double Now() const;
  VoiceSettings Settings() const;
  float EffectivePitch() const;
  // Seconds into the clip, not wrapped for loops.
  double ClipPosition() const;
  // Seconds into the clip, wrapped for loops: where a voice started now begins.
  double PlaceInClip() const;
  // Restarts the clock from the current clip position (after a pitch or loop change).
  void Rebase();
  void SyncVoice();
  bool Audible(const glm::vec3& at, const glm::vec3* listener) const;
  // Moves the voice to the object, asks for one while it has none and can be heard, and
  // gives it up while it cannot (listener: where it is heard from, null when nowhere in
  // particular); false once the sound has ended (the world then drops it).
  bool FollowVoice(const glm::vec3* listener);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool spatial_ = true;
  float referenceDistance_ = 1;
  float maxDistance_ = 30;
  bool music_ = false;

  bool playing_ = false;
  double startedAt_ = 0;      // game time
  double startPosition_ = 0;  // clip seconds at startedAt_
  AudioDevice::VoiceId voice_ = 0;
  AudioWorld* world_ = nullptr;  // the list the source is followed on, while it plays
};

}  // namespace engine
