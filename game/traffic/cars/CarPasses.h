#pragma once
// Counts the cars that drive past the player, per minute of game time since counting began:
// a car passes when it comes within kPassDistance of the player (measured horizontally)
// moving faster than kMovingSpeed, and can pass again once it has been farther away.
// Cars are told apart by their slot in the list observed, which must keep its order.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"

class CarPasses {
 public:
  static constexpr float kPassDistance = 10;
  static constexpr float kMovingSpeed = 1;  // units per second

  void Observe(const std::vector<engine::Ptr<engine::GameObject>>& cars, const glm::vec3& player, double minutes);
  // Entry m: the passes in minute m; as many entries as minutes observed.
  const std::vector<int>& perMinute() const { return perMinute_; }

 private:
  std::vector<bool> near_;  // per slot
  std::vector<int> perMinute_;
};
