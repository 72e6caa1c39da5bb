/*
 * Keeps a list of voices and adds them up into one stereo buffer. Play appends a voice and hands
 * out its id, by which Change, Stop and IsPlaying find it again; an id with no voice behind it is
 * ignored. Mix clears the buffer, lets MixVoice add each unfinished voice, and clips only the
 * finished sum. A voice that runs out is just marked finished there, and stays in voices_ until
 * the next Play or its own Stop.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
  // Finished voices are dropped here, on the caller's thread, so clips are never freed while mixing.
  std::erase_if(voices_, [](const Voice& v) { return v.finished; });
  // 0 means no voice: nextId_ starts at 1, so looking up 0 finds nothing. An empty clip must not
  // get in, as MixVoice wraps positions by the clip's length.
  if (!clip || clip->frames() == 0) return 0;
  Voice voice;
  voice.id = nextId_++;
  voice.clip = std::move(clip);
  voice.volume = volume;
  voice.pitch = pitch;
  voice.loop = loop;
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void AudioMixer::Change(VoiceId id, float volume, float pitch, bool loop) {
  if (Voice* v = Find(id)) {
    v->volume = volume;
    v->pitch = pitch;
    v->loop = loop;
  }
}

void AudioMixer::Stop(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

bool AudioMixer::IsPlaying(VoiceId id) const {
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id && !v.finished; });
}

void AudioMixer::SetMasterVolume(float volume) { masterVolume_ = Mathf::Clamp01(volume); }

void AudioMixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  for (Voice& v : voices_)
    if (!v.finished) MixVoice(v, out, frames);
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
  const AudioClip& clip = *voice.clip;
  const auto& samples = clip.samples();
  const std::size_t length = clip.frames();
  const int channels = clip.channels();
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz output advances 0.5
  // each time.
  const double step = static_cast<double>(clip.frequency()) * voice.pitch / outputRate_;
  const float gain = voice.volume * masterVolume_ / 32768.0f;

  // The interpolation reads one frame past the current one. At the clip's end that is frame 0 for
  // a loop and silence otherwise.
  auto sampleAt = [&](std::size_t frame, int channel) -> float {
    if (frame >= length) {
      if (!voice.loop) return 0.0f;
      frame %= length;
    }
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  };

  for (int i = 0; i < frames; ++i) {
    const auto frame = static_cast<std::size_t>(voice.position);
    const auto within = static_cast<float>(voice.position - static_cast<double>(frame));
    for (int channel = 0; channel < 2; ++channel) {
      // A mono clip feeds its only channel to both sides.
      const int source = std::min(channel, channels - 1);
      const float a = sampleAt(frame, source);
      const float b = sampleAt(frame + 1, source);
      out[2 * i + channel] += (a + (b - a) * within) * gain;
    }
    voice.position += step;
    if (voice.position >= static_cast<double>(length)) {
      if (!voice.loop) {
        voice.finished = true;
        return;
      }
      // Keeps the overshoot, so the loop stays in step.
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
  }
}

}  // namespace engine
