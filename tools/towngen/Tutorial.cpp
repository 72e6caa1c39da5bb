// The first-run guide: the arrows over the food, the water and the bed the tutorial leads to
// (the ones by the park, where its hint zones are), the hint zones' texts, and the component
// that steps the arrows on.
#include <algorithm>
#include <stdexcept>

#include "Builders.h"

namespace towngen {
namespace {

glm::vec3 AnchorAt(const Town& town, const std::string& name) {
  const auto it = std::find_if(town.anchors.begin(), town.anchors.end(),
                               [&](const AnchorPoint& anchor) { return anchor.name == name; });
  if (it == town.anchors.end()) throw std::logic_error("no anchor " + name);
  return it->position;
}

void AddHint(Town& town, const std::string& zone, const std::string& hint) {
  town.Group("Anchors")
      .At("Tutorial/" + zone)
      .components.push_back(Json{{"type", "TutorialActionHint"}, {"actionKey", "E"}, {"hint", hint}});
}

}  // namespace

void AddTutorialGuide(Town& town) {
  AddHint(town, "HintFood", "Press E to eat");
  AddHint(town, "HintWater", "Press E to drink");
  AddHint(town, "HintBed", "Press E to sleep");

  SceneNode guide = Anchor("Tutorial", glm::vec3(0.0f));
  const glm::vec3 above{0.0f, 1.3f, 0.0f};
  guide.Add(Instance("FoodArrow", "TutorialArrow", AnchorAt(town, "FoodPlaces/FoodPlace_00") + above));
  guide.Add(Instance("WaterArrow", "TutorialArrow", AnchorAt(town, "WaterPlaces/WaterPlace_00") + above));
  guide.Add(Instance("SleepArrow", "TutorialArrow", AnchorAt(town, "Beds/Basket") + above));
  guide.components.push_back(Json{{"type", "Tutorial"},
                                  {"questArrow", Ref("HUD/Quest/QuestArrow")},
                                  {"foodArrow", Ref("Tutorial/FoodArrow")},
                                  {"waterArrow", Ref("Tutorial/WaterArrow")},
                                  {"sleepArrow", Ref("Tutorial/SleepArrow")}});
  town.roots.push_back(std::move(guide));
}

}  // namespace towngen
