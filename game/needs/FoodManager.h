#pragma once
// Keeps the town's food places stocked: a random food on every place at the start, and a
// new random food on a place 90 seconds of game time after its food has gone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"

class Food;

class FoodManager : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("foodTemplates", &FoodManager::foodTemplates, 1);
    f("foodPlaces", &FoodManager::foodPlaces);
  }

  static constexpr float kRefillDelay = 90;

  std::vector<engine::TemplateOf<Food>> foodTemplates;
  std::vector<engine::Ptr<engine::Transform>> foodPlaces;

  void OnEnable() override;
  void OnDisable() override;
  // Refuses a manager without food to stock, then stocks every place.
  void Start() override;

  void OnFoodPlaceFreed(engine::Transform* place);

 private:
  // A random food as a child of the place (at the root when there is none).
  void Stock(engine::Transform* place);
  engine::Task Refill(engine::Ptr<engine::Transform> place, bool placed);

  engine::Connection foodPlaceFreed_;
};
