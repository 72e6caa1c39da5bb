#pragma once
// The world's side of the sound, once a frame after the cameras have moved: the listener
// goes to the main camera, every sounding audio source's voice to its object's position
// (a source out of the listener's hearing gives its voice up meanwhile),
// a full-screen advertisement (the clock suspended) pauses the output, and a Silent output
// mixes the frame's game time. Sources enter the list when they play (with a voice or,
// the device closed or out of voices, to be given one here once it has one) and leave it
// when their sound ends, when they stop, or when they are destroyed. Created on first use by
// World::Get<AudioWorld>(); main thread only.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class AudioSource;

class AudioWorld final : public Subsystem {
 public:
  explicit AudioWorld(World& world);
  ~AudioWorld() override;

  void Add(AudioSource& source);
  void Remove(AudioSource& source);

 private:
  void Frame();

  World& world_;
  int phaseHandler_ = 0;
  std::vector<AudioSource*> playing_;
};

}  // namespace engine
