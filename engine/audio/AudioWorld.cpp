/*
 * Runs the sound's share of each frame from a phase handler: it places the listener, lets every
 * listed source follow its voice, sets the advertisement pause, then updates and renders the
 * device. The list and each source's world_ pointer refer to each other, so whichever side goes
 * first has to clear the other's link.
 */
#include "engine/audio/AudioWorld.h"

#include <algorithm>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

AudioWorld::AudioWorld(World& world) : world_(world) {
  phaseHandler_ = world_.AddPhaseHandler(Phase::Visibility, [this] { Frame(); });
}

AudioWorld::~AudioWorld() {
  world_.RemovePhaseHandler(phaseHandler_);
  // A source that outlives this list would otherwise call Remove on a destroyed object.
  for (AudioSource* source : playing_) source->world_ = nullptr;
}

void AudioWorld::Add(AudioSource& source) {
  if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) playing_.push_back(&source);
}

void AudioWorld::Remove(AudioSource& source) { std::erase(playing_, &source); }

void AudioWorld::Frame() {
  AudioDevice& device = AudioDevice::Instance();
  std::optional<glm::vec3> listener;
  if (const Camera* camera = Camera::main()) {
    const Transform& eye = camera->transform();
    listener = eye.position();
    device.SetListener(*listener, eye.forward(), eye.up());
  }
  // Indexes: a source whose sound has ended leaves the list here.
  for (std::size_t i = 0; i < playing_.size();) {
    AudioSource* source = playing_[i];
    if (source->FollowVoice(listener ? &*listener : nullptr)) {
      ++i;
    } else {
      // The index stays put after the erase, since the next source slides into this slot.
      source->world_ = nullptr;
      playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (world_.clock().suspended) {
    device.Pause(AudioPause::Advertisement);
  } else {
    device.Resume(AudioPause::Advertisement);
  }
  device.Update();
  device.Render(world_.clock().deltaTime);
}

}  // namespace engine
