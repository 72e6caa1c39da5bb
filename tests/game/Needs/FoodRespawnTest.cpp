// Food places stocked at the start and refilled 90 s after their food has gone; the
// one-tap restore of all three needs.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "game/needs/Food.h"
#include "game/needs/FoodManager.h"
#include "tests/game/Needs/NeedsWorld.h"

namespace needstest {
namespace {

// The lift is the template's own height, 0.05 for Fish and 0.1 for Can, so a copy can be checked
// against the kind its name gives. The returned template owns the objects; the manager is given
// plain pointers to it.
std::unique_ptr<engine::Template> FoodTemplate(const std::string& name, float lift) {
  std::vector<std::unique_ptr<engine::GameObject>> objects;
  objects.push_back(std::make_unique<engine::GameObject>(name));
  objects.back()->transform().SetLocalPosition({0, lift, 0});
  // Through the registry: a template copy needs to know each component's type.
  objects.back()->AddComponent(engine::TypeRegistry::Instance().Find("Food")->create());
  return std::make_unique<engine::Template>(name, std::move(objects));
}

class FoodRespawn : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* place = w.world.CreateObject("FoodPlace_0" + std::to_string(i));
      place->transform().SetPosition({10.0f * static_cast<float>(i), 0, 5});
      places.push_back(&place->transform());
    }
    manager = w.Add<FoodManager>("FoodManager", {0, 0, 0});
    // Templates and places are filled in before the first frame, because that is when the manager
    // stocks the places.
    manager->foodTemplates = {fish.get(), can.get()};
    manager->foodPlaces = {places[0], places[1]};
    w.Step();
  }

  // Only the first child is looked at. A place with no child, or whose first child carries no
  // Food, counts as empty.
  static Food* FoodOn(engine::Transform* place) {
    return place->childCount() ? place->GetChild(0)->gameObject().GetComponent<Food>() : nullptr;
  }
  // Frames until the place has food again, or -1.
  int FramesUntilStocked(engine::Transform* place, int limit) {
    // A frame is stepped before each look, so a place that is stocked already gives 1, not 0.
    for (int frames = 1; frames <= limit; ++frames) {
      w.Step();
      if (FoodOn(place)) return frames;
    }
    return -1;
  }

  NeedsWorld w;  // registers the types first
  std::unique_ptr<engine::Template> fish = FoodTemplate("Fish", 0.05f), can = FoodTemplate("Can", 0.1f);
  std::vector<engine::Transform*> places;
  FoodManager* manager = nullptr;
};

// Either template may be chosen for a place, so the expected height follows from the name of the
// food found there.
TEST_F(FoodRespawn, EveryPlaceStartsWithFoodInTheTemplatesPlacement) {
  for (engine::Transform* place : places) {
    Food* food = FoodOn(place);
    ASSERT_NE(food, nullptr) << place->gameObject().name;
    const std::string& kind = food->gameObject().name;
    EXPECT_TRUE(kind == "Fish" || kind == "Can") << kind;
    EXPECT_FLOAT_EQ(food->transform().localPosition().y, kind == "Fish" ? 0.05f : 0.1f);
    EXPECT_TRUE(food->isActiveAndEnabled()) << "the new food is awake";
  }
}

TEST_F(FoodRespawn, EatenPlaceRefillsAfterNinetySecondsEachOnItsOwnClock) {
  w.world.Destroy(&FoodOn(places[0])->gameObject());
  w.Step(40);  // ten seconds later the other place is emptied too
  w.world.Destroy(&FoodOn(places[1])->gameObject());
  w.Step();
  ASSERT_EQ(FoodOn(places[0]), nullptr);
  // Destroyed at the end of the first of those 41 frames; 360 quarter-second frames on it is stocked.
  EXPECT_EQ(FramesUntilStocked(places[0], 400), 360 - 40);
  EXPECT_EQ(FoodOn(places[1]), nullptr);
  // The second food went at the end of frame 41, so its place is due in frame 401. The count above
  // stopped at frame 361, which leaves 40.
  EXPECT_EQ(FramesUntilStocked(places[1], 400), 40);
}

TEST_F(FoodRespawn, StandingTimeRefillsNothing) {
  w.world.Destroy(&FoodOn(places[0])->gameObject());
  // The food has to be really gone before the clock stops. The 1000 frames that follow would be
  // 250 s of running time, well past the 90 s wait.
  w.Step();
  w.world.clock().timeScale = 0;
  EXPECT_EQ(FramesUntilStocked(places[0], 1000), -1);
}

// The loose food lay at (3, 0, 3) with no parent. Its replacement has no parent either, but takes
// the template's position and not the one where the food was lost.
TEST_F(FoodRespawn, FoodWithoutAPlaceComesBackAtTheRoot) {
  engine::GameObject* loose = engine::Instantiate(*fish, glm::vec3(3, 0, 3), glm::quat(1, 0, 0, 0));
  w.world.Destroy(loose);
  // One frame for the food to go and 360 quarter seconds for the wait.
  w.Step(361);
  std::vector<engine::GameObject*> rootFood;
  // Food on the two places has a parent, so this leaves just the replacement.
  for (Food* food : w.world.FindObjectsOfType<Food>())
    if (!food->transform().parent()) rootFood.push_back(&food->gameObject());
  ASSERT_EQ(rootFood.size(), 1u);
  EXPECT_FLOAT_EQ(rootFood[0]->transform().position().y, rootFood[0]->name == "Fish" ? 0.05f : 0.1f)
      << "at the template's own position";
}

}  // namespace
}  // namespace needstest
