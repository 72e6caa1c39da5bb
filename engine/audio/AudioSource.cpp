/*
 * Times playback against the world's clock instead of asking the sound device, so a source keeps
 * its place in the clip with or without a voice. Play notes the start and joins the AudioWorld's
 * list; FollowVoice, called from there, moves, drops or reopens the voice until the sound ends.
 * The place is computed from startPosition_, startedAt_ and the pitch, so a setter that changes
 * the pitch or the looping has to call Rebase first.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {
AudioSource::~AudioSource() {
  // The world's list holds plain pointers, so the source has to leave it before its memory goes.
  if (world_) world_->Remove(*this);
  AudioDevice::Instance().Stop(voice_);
}

double AudioSource::Now() const {
  const World* world = gameObject().world();
  return world ? world->clock().time : 0.0;
}

float AudioSource::EffectivePitch() const { return Mathf::Clamp(pitch_, kMinVoicePitch, kMaxVoicePitch); }

VoiceSettings AudioSource::Settings() const {
  VoiceSettings s;
  s.volume = Mathf::Clamp01(volume_);
  s.pitch = EffectivePitch();
  s.loop = loop_;
  s.spatial = spatial_;
  s.referenceDistance = referenceDistance_;
  s.maxDistance = maxDistance_;
  s.bus = music_ ? AudioBus::Music : AudioBus::Sound;
  return s;
}

// Started at time 10 with pitch 2, the clip is 6 seconds in at time 13.
double AudioSource::ClipPosition() const { return startPosition_ + (Now() - startedAt_) * EffectivePitch(); }

double AudioSource::PlaceInClip() const {
  const double position = ClipPosition();
  const double length = clip_->length();
  // A looping 4-second clip at position 10 is at 2; the length check keeps fmod from dividing by
  // zero.
  return loop_ && length > 0 ? std::fmod(position, length) : position;
}

void AudioSource::Rebase() {
  if (!playing_ || !clip_) return;
  // Computed before startedAt_ moves, because PlaceInClip still measures from the old start.
  startPosition_ = PlaceInClip();
  startedAt_ = Now();
}

void AudioSource::SyncVoice() { AudioDevice::Instance().Change(voice_, Settings()); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

// Unchanged values change nothing (a car's engine sets its loudness and pitch every frame).
void AudioSource::SetVolume(float volume) {
  if (volume == volume_) return;
  volume_ = volume;
  SyncVoice();
}

void AudioSource::SetPitch(float pitch) {
  if (pitch == pitch_) return;
  // Time already played must count at the old pitch: 3 seconds at pitch 1 would otherwise jump to
  // 6 on a change to 2.
  Rebase();
  pitch_ = pitch;
  SyncVoice();
}

void AudioSource::SetLoop(bool loop) {
  // Wraps the position while the old flag holds; otherwise a 4-second loop stopped after 10
  // seconds would count as long finished.
  Rebase();
  loop_ = loop;
  SyncVoice();
}

void AudioSource::SetDistances(float referenceDistance, float maxDistance) {
  referenceDistance_ = referenceDistance;
  maxDistance_ = maxDistance;
  SyncVoice();
}

void AudioSource::SetSpatial(bool spatial) {
  spatial_ = spatial;
  SyncVoice();
}

void AudioSource::SetMusic(bool music) {
  music_ = music;
  SyncVoice();
}

void AudioSource::Play() {
  Stop();
  if (!clip_) return;
  playing_ = true;
  startedAt_ = Now();
  startPosition_ = 0;
  voice_ = AudioDevice::Instance().Play(clip_, Settings(), transform().position());
  // Followed with or without a voice: one opened later is given a voice there.
  if (World* world = gameObject().world()) {
    world_ = &world->Get<AudioWorld>();
    world_->Add(*this);
  }
}

void AudioSource::Stop() {
  playing_ = false;
  AudioDevice::Instance().Stop(voice_);
  voice_ = 0;
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

bool AudioSource::Audible(const glm::vec3& at, const glm::vec3* listener) const {
  if (volume_ <= 0) return false;
  return !spatial_ || !listener || glm::distance(at, *listener) < maxDistance_;
}

bool AudioSource::FollowVoice(const glm::vec3* listener) {
  if (!isPlaying()) {
    voice_ = 0;  // the device ends a voice whose clip has run out by itself
    return false;
  }
  AudioDevice& device = AudioDevice::Instance();
  const glm::vec3 at = transform().position();
  if (!Audible(at, listener)) {
    // Silent anyway (a voice fades out before its max distance): mixing it would cost all the same.
    device.Stop(voice_);
    voice_ = 0;
  } else if (voice_ == 0) {
    voice_ = device.Play(clip_, Settings(), at, PlaceInClip());
  } else {
    device.Move(voice_, at);
  }
  // Still true without a voice, so the source stays listed and is tried again next frame.
  return true;
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip_) return false;
  return loop_ ? clip_->length() > 0 : ClipPosition() < clip_->length();
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
