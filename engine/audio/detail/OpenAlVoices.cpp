/*
 * Takes voices through Starting, Playing and Stopping, timed in mixed blocks instead of seconds.
 * Play starts a source at gain 0, a later Update raises it, Stop drops it to 0 again and a later
 * Update frees it. Play, Stop and Update must be given the same running block count, because a
 * stage's age is the difference of two counts. New bus volumes and listener positions are only
 * stored, and reach the sources at the next Update.
 */
#include "engine/audio/detail/OpenAlVoices.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

namespace engine::detail {
namespace {
// A block being mixed while a change is made may not carry it yet: wait for the next one.
constexpr long long kBlocksToSettle = 2;
// A voice is raised once a block has been mixed with it silent, so that it ramps up from nothing.
constexpr long long kBlocksToStart = 1;
}  // namespace

OpenAlVoices::~OpenAlVoices() {
  // The sources go back through output_, a reference, so the output must outlive this object.
  for (auto& [id, voice] : voices_) output_.DeleteSource(voice.source);
}

OpenAlVoices::VoiceId OpenAlVoices::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                         const glm::vec3& position, double offset, long long blocksMixed) {
  // The buffer comes first, so an empty clip takes no source, and clip is still intact here before
  // it is moved into the voice.
  const ALuint buffer = output_.BufferOf(clip);
  if (buffer == 0) return 0;
  const ALuint source = output_.NewSource();
  if (source == 0) return 0;
  Voice voice;
  voice.source = source;
  voice.clip = std::move(clip);
  voice.settings = settings;
  voice.position = position;
  voice.since = blocksMixed;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  if (offset > 0) alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offset));
  Apply(voice);
  // Apply leaves the gain alone while a voice is Starting, and a new source has gain 1, so it must
  // be silenced before it plays.
  alSourcef(source, AL_GAIN, 0);
  alSourcePlay(source);
  // Ids count up from 1: 0 stays free to mean failure, and an old id does not find a newer voice.
  const VoiceId id = nextId_++;
  voices_.emplace(id, std::move(voice));
  return id;
}

void OpenAlVoices::Change(VoiceId id, const VoiceSettings& settings) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.stage == Stage::Stopping) return;
  Voice& voice = it->second;
  // The new settings with the old volume and pitch put back: if this still differs from the old
  // settings, something else changed and Apply is needed. A volume going from 0.5 to 0.8 alone
  // leaves it equal.
  VoiceSettings placedAsBefore = settings;
  placedAsBefore.volume = voice.settings.volume;
  placedAsBefore.pitch = voice.settings.pitch;
  const bool pitchChanged = settings.pitch != voice.settings.pitch;
  const bool placeChanged = placedAsBefore != voice.settings;
  voice.settings = settings;
  if (placeChanged) return Apply(voice);
  // The loudness goes to the library in Update, before the next block: a car's engine
  // changes its loudness and pitch every frame, and each call to the library takes its lock.
  if (pitchChanged) alSourcef(voice.source, AL_PITCH, Mathf::Clamp(settings.pitch, kMinVoicePitch, kMaxVoicePitch));
}

void OpenAlVoices::Move(VoiceId id, const glm::vec3& position) {
  auto it = voices_.find(id);
  // A voice that is not spatial stays at the listener, so its move is dropped and not stored.
  if (it == voices_.end() || !it->second.settings.spatial) return;
  it->second.position = position;
  const glm::vec3 p = ToAl(position);
  alSource3f(it->second.source, AL_POSITION, p.x, p.y, p.z);
}

void OpenAlVoices::Stop(VoiceId id, long long blocksMixed) {
  auto it = voices_.find(id);
  // A second Stop must not reset since, or the wait before removal would begin again.
  if (it == voices_.end() || it->second.stage == Stage::Stopping) return;
  it->second.stage = Stage::Stopping;
  it->second.since = blocksMixed;
  alSourcef(it->second.source, AL_GAIN, 0);
}

void OpenAlVoices::SetBusVolumes(float sound, float music) {
  soundVolume_ = sound;
  musicVolume_ = music;
}

float OpenAlVoices::GainOf(const Voice& voice) const {
  const VoiceSettings& s = voice.settings;
  // The volume is clamped but the bus volume is not. Volume 0.8 on a bus at 0.5 with a fade of 0.5
  // gives 0.2; the library's own distance attenuation comes on top of that.
  float gain = Mathf::Clamp01(s.volume) * (s.bus == AudioBus::Music ? musicVolume_ : soundVolume_);
  if (s.spatial) gain *= DistanceFade(glm::distance(voice.position, listener_), s.maxDistance);
  return gain;
}

void OpenAlVoices::Apply(const Voice& voice) const {
  const VoiceSettings& s = voice.settings;
  const ALuint source = voice.source;
  alSourcef(source, AL_PITCH, Mathf::Clamp(s.pitch, kMinVoicePitch, kMaxVoicePitch));
  alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  // A voice that is not spatial is placed at the listener's own origin with no rolloff, so neither
  // direction nor distance alters it.
  alSourcei(source, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
  const glm::vec3 p = s.spatial ? ToAl(voice.position) : glm::vec3(0);
  alSource3f(source, AL_POSITION, p.x, p.y, p.z);
  // The reference distance is the numerator of the inverse distance formula, so it is kept above
  // 0. The maximum is raised to it where needed: reference 5 with maximum 3 gives 5.
  alSourcef(source, AL_REFERENCE_DISTANCE, std::max(s.referenceDistance, 0.01f));
  alSourcef(source, AL_MAX_DISTANCE, std::max(s.maxDistance, s.referenceDistance));
  alSourcef(source, AL_ROLLOFF_FACTOR, s.spatial ? 1.0f : 0.0f);
  // In the other two stages the gain must stay 0, even when settings change.
  if (voice.stage == Stage::Playing) alSourcef(source, AL_GAIN, GainOf(voice));
}

void OpenAlVoices::Update(long long blocksMixed) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    // A voice played at block 10 is raised once the count reaches 11; one stopped at block 20 is
    // removed once it reaches 22.
    const long long blocks = blocksMixed - voice.since;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // A Stopping voice whose clip runs out goes at once. A Starting one is kept even if its source
    // has already stopped; it becomes Playing first and goes at the following update.
    if ((voice.stage == Stage::Stopping && blocks >= kBlocksToSettle) ||
        (state == AL_STOPPED && voice.stage != Stage::Starting)) {
      output_.DeleteSource(voice.source);
      it = voices_.erase(it);
      continue;
    }
    if (voice.stage == Stage::Starting && blocks >= kBlocksToStart) voice.stage = Stage::Playing;
    if (voice.stage == Stage::Playing) alSourcef(voice.source, AL_GAIN, GainOf(voice));
    ++it;
  }
}

int OpenAlVoices::sounding() const {
  int count = 0;
  // Starting voices count although they are still silent.
  for (const auto& [id, voice] : voices_)
    if (voice.stage != Stage::Stopping) ++count;
  return count;
}

}  // namespace engine::detail
