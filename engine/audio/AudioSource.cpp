/*
 * Keeps two things in step: a playing state computed from the world's clock, and a voice in the
 * AudioDevice. The state is a start time and a start position, from which ClipPosition derives the
 * present one. Setters push their new values to the voice through SyncVoice.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 4.0f;
}  // namespace

double AudioSource::Now() const {
  const World* world = gameObject().world();
  return world ? world->clock().time : 0.0;
}

float AudioSource::EffectiveVolume() const { return Mathf::Clamp01(volume_); }
float AudioSource::EffectivePitch() const { return Mathf::Clamp(pitch_, kMinPitch, kMaxPitch); }

double AudioSource::ClipPosition() const { return startPosition_ + (Now() - startedAt_) * EffectivePitch(); }

// Must run before pitch_ or loop_ changes, because ClipPosition applies the current pitch to all
// the time since startedAt_. After 2 s at pitch 1, a change to pitch 2 continues from 2 s; without
// this the position would jump to 4 s.
void AudioSource::Rebase() {
  if (!playing_ || !clip_) return;
  double position = ClipPosition();
  const double length = clip_->length();
  if (loop_ && length > 0) position = std::fmod(position, length);
  startPosition_ = position;
  startedAt_ = Now();
}

void AudioSource::SyncVoice() { AudioDevice::Instance().Change(voice_, EffectiveVolume(), EffectivePitch(), loop_); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  SyncVoice();
}

void AudioSource::SetPitch(float pitch) {
  Rebase();
  pitch_ = pitch;
  SyncVoice();
}

void AudioSource::SetLoop(bool loop) {
  Rebase();
  loop_ = loop;
  SyncVoice();
}

void AudioSource::Play() {
  Stop();
  if (!clip_) return;
  playing_ = true;
  startedAt_ = Now();
  startPosition_ = 0;
  voice_ = AudioDevice::Instance().Play(clip_, EffectiveVolume(), EffectivePitch(), loop_);
}

void AudioSource::Stop() {
  playing_ = false;
  AudioDevice::Instance().Stop(voice_);
  // Forgets the id, so later SyncVoice calls no longer name the old voice.
  voice_ = 0;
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
