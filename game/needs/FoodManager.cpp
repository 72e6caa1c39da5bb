#include "game/needs/FoodManager.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/needs/Food.h"

void FoodManager::Start() {
  for (const auto& place : foodPlaces)
    if (place) Stock(place.get());
}

void FoodManager::OnEnable() { foodPlaceFreed_ = Food::onFoodPlaceFreed.Connect(this, &FoodManager::OnFoodPlaceFreed); }
void FoodManager::OnDisable() { foodPlaceFreed_.Reset(); }

void FoodManager::Stock(engine::Transform* place) {
  const int pick = engine::Random::Stream("food").Range(0, static_cast<int>(foodTemplates.size()));
  // Made at the root and then put on the place: a copy made under a parent is not woken.
  engine::GameObject* food = engine::Instantiate(*foodTemplates[static_cast<std::size_t>(pick)]);
  if (place) food->transform().SetParent(place, false);
}

void FoodManager::OnFoodPlaceFreed(engine::Transform* place) { StartCoroutine(Refill(place, place != nullptr)); }

engine::Task FoodManager::Refill(engine::Ptr<engine::Transform> place, bool placed) {
  float t = engine::Time::deltaTime();
  co_await engine::NextFrame();
  while (t < kRefillDelay) {
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // A place that went away meanwhile gets nothing; food that never had one comes back at the root.
  if (placed && !place) co_return;
  Stock(place.get());
}
