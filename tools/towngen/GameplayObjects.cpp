// The player's side of the town: the installer that puts the cat at its spawn point, the
// camera rig that follows it, the food manager on the food places, the water places, the
// beds and the pet shop's paid bowls, the coins, the money holder and the day's clock.
#include <string>

#include "Builders.h"

namespace towngen {
namespace {

Json TriggerSphere(float radius, float lift) {
  return Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", radius}, {"center", Number3({0, lift, 0})}};
}

// Sparks rising from what the cat can use, played while it stands there.
SceneNode Glow(const glm::vec4& color) {
  SceneNode glow = Anchor("Glow", {0.0f, 0.1f, 0.0f});
  glow.components.push_back(Json{{"type", "ParticleSystem"},
                                 {"playOnAwake", false},
                                 {"duration", 1.0},
                                 {"emissionRate", 8},
                                 {"startLifetime", 0.9},
                                 {"startSpeed", 0.5},
                                 {"startSize", 0.06},
                                 {"coneAngle", 30},
                                 {"maxParticles", 40},
                                 {"startColor", Number4(color)},
                                 {"colorOverLifetime", Json::array({Number4({1, 1, 1, 1}), Number4({1, 1, 1, 0})})}});
  return glow;
}

// Makes the anchor a consumable: a trigger sphere, the consumable, and its glow.
void MakeConsumable(SceneNode& anchor, const std::string& path, float radius, Json consumable, const char* glowField,
                    const glm::vec4& glowColor) {
  anchor.components.push_back(TriggerSphere(radius, 0.2f));
  consumable["radiusToInteract"] = radius;
  consumable[glowField] = Ref(path + "/Glow");
  anchor.components.push_back(std::move(consumable));
  anchor.Add(Glow(glowColor));
}

void AddFoodManager(SceneNode& anchors) {
  SceneNode& places = anchors.Child("FoodPlaces");
  Json manager{
      {"type", "FoodManager"},
      {"foodTemplates", Json::array({TemplateRef("FoodFish"), TemplateRef("FoodSausage"), TemplateRef("FoodCan")})},
      {"foodPlaces", Json::array()}};
  for (const auto& place : places.children) manager["foodPlaces"].push_back(Ref("Anchors/FoodPlaces/" + place.name));
  places.components.push_back(std::move(manager));
}

void AddWater(SceneNode& anchors) {
  for (auto& place : anchors.Child("WaterPlaces").children) {
    const std::string path = "Anchors/WaterPlaces/" + place.name;
    MakeConsumable(place, path, 1.2f,
                   Json{{"type", "Water"}, {"thristAmount", 20}, {"drinkPosition", Ref(path + "/DrinkPosition")}}, "ps",
                   {0.6f, 0.85f, 1.0f, 0.9f});
  }
}

void AddBeds(SceneNode& anchors) {
  for (auto& bed : anchors.Child("Beds").children)
    MakeConsumable(bed, "Anchors/Beds/" + bed.name, 1.0f, Json{{"type", "Bed"}}, "highlightParticle",
                   {0.8f, 0.7f, 1.0f, 0.9f});
}

// Two food bowls and two water bowls; the further one of each pair gives more for more.
void AddBowls(SceneNode& anchors) {
  struct Bowl {
    const char* name;
    const char* type;
    const char* amountField;
    int price;
    float amount;
  };
  const Bowl bowls[] = {{"FoodBowl_01", "FoodBowl", "feedAmount", 10, 25},
                        {"FoodBowl_02", "FoodBowl", "feedAmount", 20, 60},
                        {"WaterBowl_01", "WaterBowl", "thristAmount", 5, 25},
                        {"WaterBowl_02", "WaterBowl", "thristAmount", 12, 60}};
  SceneNode& shop = anchors.Child("PetShop");
  for (const Bowl& bowl : bowls)
    MakeConsumable(shop.Child(bowl.name), std::string("Anchors/PetShop/") + bowl.name, 0.6f,
                   Json{{"type", bowl.type}, {"price", bowl.price}, {bowl.amountField, bowl.amount}},
                   "highlightParticle", {1.0f, 0.85f, 0.3f, 0.9f});
}

// A coin on every coin place along the pavements.
void AddCoins(SceneNode& anchors) {
  for (auto& place : anchors.Child("Coins").children) place.Add(Instance("Coin", "Coin", glm::vec3(0.0f)));
}

// What both cameras keep clear of: everything solid but the cat itself (layer "Player"),
// with room for the cat's body and tail between them and its head.
Json KeepsClear(Json camera) {
  camera["obstacleLayers"] = Json::array({"Default", "Ground", "Surface"});
  camera["minimumDistance"] = 0.9;
  return camera;
}

// The orbit camera sits behind the cat; the look-at camera faces it while it eats or drinks.
SceneNode CameraRig() {
  SceneNode rig = Anchor("CameraRig", {0.0f, 0.0f, 0.0f});
  rig.components.push_back(KeepsClear(Json{{"type", "FreeLookCamera"},
                                           {"priority", 11},
                                           {"lookAtOffset", Number3({0.0f, 0.35f, 0.0f})},
                                           {"topRig", Json::array({2.4, 1.4})},
                                           {"middleRig", Json::array({1.3, 2.6})},
                                           {"bottomRig", Json::array({0.35, 1.6})}}));
  rig.components.push_back(Json{{"type", "PlayerCamera"}, {"cameraLookingAtObject", Ref("CameraRig/LookAtCamera")}});
  SceneNode look = Anchor("LookAtCamera", {0.0f, 0.0f, 0.0f});
  look.components.push_back(KeepsClear(Json{{"type", "LookAtCamera"},
                                            {"priority", 10},
                                            {"followOffset", Number3({0.9f, 0.7f, 1.3f})},
                                            {"lookAtOffset", Number3({0.0f, 0.2f, 0.0f})}}));
  rig.Add(std::move(look));
  return rig;
}

}  // namespace

void AddGameplay(Town& town) {
  SceneNode& anchors = town.Group("Anchors");
  AddFoodManager(anchors);
  AddWater(anchors);
  AddBeds(anchors);
  AddBowls(anchors);
  anchors.At("PetShop/Entrance").components.push_back(Json{{"type", "LoadScene"}, {"scene", "Shop"}});
  AddCoins(anchors);

  SceneNode installer = Anchor("PlayerInstaller", {0.0f, 0.0f, 0.0f});
  installer.components.push_back(Json{{"type", "PlayerInstaller"},
                                      {"_spawnPoint", Ref("Anchors/PlayerSpawn")},
                                      {"_player", TemplateRef("Player")},
                                      {"_returnFrom", "Shop"},
                                      {"_returnPoint", Ref("Anchors/PetShop/Doorstep")}});
  town.roots.push_back(std::move(installer));
  town.roots.push_back(CameraRig());

  SceneNode clock = Instance("DayNight", "DayNight", glm::vec3(0.0f));
  clock.components.push_back(Json{{"type", "DayNightManager"}, {"DirectionalLight", Ref("Environment/Sun")}});
  town.roots.push_back(std::move(clock));
  SceneNode lights = Anchor("TownLights", glm::vec3(0.0f));
  lights.components.push_back(Json{{"type", "TownLights"}});
  town.roots.push_back(std::move(lights));
}

}  // namespace towngen
