#pragma once
// A world with flat ground and the player's cat as the needs see it: controller, input,
// animator (eat, drink and sleep states that consume on exit, a death state) and needs.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/World.h"
#include "game/cat/CatController.h"
#include "game/cat/CatUserInput.h"
#include "game/needs/NeedsController.h"

namespace needstest {

// Frames of a quarter second: a default decay step every second frame.
constexpr float kFrame = 0.25f;

struct Cat {
  engine::GameObject* object = nullptr;
  CatController* controller = nullptr;
  CatUserInput* input = nullptr;
  NeedsController* needs = nullptr;
};

// Everything the needs broadcast and the cats' deaths, in the order raised.
class EventLog {
 public:
  EventLog();
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  std::vector<std::string> entries;
  // Entries that start with the prefix ("food", "interact", ...).
  std::vector<std::string> Only(const std::string& prefix) const;
};

class NeedsWorld {
 public:
  NeedsWorld();

  // A cat on the ground at `at`, facing +Z, with the given levels written before it first runs.
  Cat AddCat(const glm::vec3& at, float food = 100, float water = 100, float sleep = 100);
  // An empty object at `at` carrying a T.
  template <class T>
  T* Add(const std::string& name, const glm::vec3& at) {
    engine::GameObject* object = world.CreateObject(name);
    object->transform().SetPosition(at);
    return object->AddComponent<T>();
  }
  void Step(int frames = 1, float dt = kFrame);
  // Releases E this frame (pressed in the previous one).
  void PressE();

  engine::World world;
};

}  // namespace needstest
