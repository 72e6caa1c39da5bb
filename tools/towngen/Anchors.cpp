// The named places the game's components attach to: the spawn point, food, water, beds,
// the pet shop's bowls, coins, the quests' zones and the tutorial's hint zones.
#include <cmath>
#include <stdexcept>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "Builders.h"
#include "Palette.h"

namespace towngen {
namespace {

using namespace palette;

const std::vector<glm::vec3>& Spots(const Town& town, const std::string& key) {
  auto it = town.spots.find(key);
  if (it == town.spots.end()) throw std::logic_error("no spots noted under " + key);
  return it->second;
}
glm::vec3 Spot(const Town& town, const std::string& key, std::size_t i = 0) { return Spots(town, key).at(i); }

// The zone covering a rectangle noted as two corner spots.
SceneNode ZoneOver(const std::string& name, const Town& town, const std::string& rectKey, float height,
                   float grow = 0.0f) {
  const glm::vec3 a = Spot(town, rectKey, 0) - glm::vec3(grow, 0, grow),
                  b = Spot(town, rectKey, 1) + glm::vec3(grow, 0, grow);
  return Zone(name, {(a.x + b.x) * 0.5f, 0.0f, (a.z + b.z) * 0.5f}, {b.x - a.x, height, b.z - a.z});
}

// The cat's first steps are on the park's west pavement, by the pet shop.
constexpr glm::vec3 kSpawn{-19.5f, 0.0f, -12.0f};

void AddFoodPlaces(Town& town, SceneNode& root) {
  SceneNode food = Group("FoodPlaces");
  std::vector<glm::vec3> places = {Spot(town, "BenchSide", 7), Spot(town, "BenchSide", 0)};  // first one near the spawn
  for (const char* yard : {"00", "10", "20", "02", "22", "01", "12"})
    places.push_back(Spot(town, std::string("YardFood_") + yard));
  for (std::size_t i : {0u, 2u, 4u}) places.push_back(Spot(town, "StallFront", i));
  places.push_back(Spot(town, "BenchSide", 3));
  int n = 0;
  for (const auto& p : places) town.AddAnchor(food, Anchor(Numbered("FoodPlace", n++), p));
  root.Add(std::move(food));
}

// A wicker basket: a floor, a low wall of staves round it, a cushion inside, low enough
// that the cat lying on it is seen in the basket, not standing in a stump.
SceneNode Basket(const glm::vec3& at) {
  SceneNode basket = Anchor("Basket", at);
  basket.Add(Part("Floor", "Cylinder", {0, 0.02f, 0}, {0.95f, 0.04f, 0.95f}, kBasket, false));
  constexpr int kStaves = 12;
  for (int i = 0; i < kStaves; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kStaves;
    SceneNode stave = Part(Numbered("Stave", i), "Box", {0.44f * std::sin(angle), 0.12f, 0.44f * std::cos(angle)},
                           {0.25f, i % 2 ? 0.24f : 0.22f, 0.05f}, i % 2 ? kBasket : kBasketWeave, false);
    stave.rotation = {0.0f, glm::degrees(angle), 0.0f};
    basket.Add(std::move(stave));
  }
  basket.Add(Part("Cushion", "Cylinder", {0, 0.07f, 0}, {0.78f, 0.07f, 0.78f}, kPillow, false));
  return basket;
}

// A bowl with what it holds showing at the top.
SceneNode Bowl(const glm::vec3& at, const glm::vec4& content, bool food) {
  SceneNode bowl = Anchor("Bowl", at);
  bowl.Add(Part("Dish", "Cylinder", {0, 0.06f, 0}, {0.45f, 0.12f, 0.45f}, kBowlDish, false));
  bowl.Add(Part("Rim", "Cylinder", {0, 0.115f, 0}, {0.48f, 0.02f, 0.48f}, kBowlRim, false));
  bowl.Add(Part(food ? "Food" : "Water", "Cylinder", {0, 0.124f, 0}, {0.38f, 0.01f, 0.38f}, content, false));
  if (food)  // a heap of kibble
    for (int i = 0; i < 5; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / 5.0f;
      bowl.Add(Part(Numbered("Kibble", i), "Sphere", {0.09f * std::sin(angle), 0.135f, 0.09f * std::cos(angle)},
                    {0.09f, 0.05f, 0.09f}, content, false));
    }
  return bowl;
}

// Each with the point where the cat stands to drink, facing the water.
void AddWaterPlaces(Town& town, SceneNode& root) {
  SceneNode water = Group("WaterPlaces");
  int n = 0;
  const auto add = [&](const glm::vec3& at, const glm::vec3& drinkFrom, SceneNode visual) {
    SceneNode& place = town.AddAnchor(water, Anchor(Numbered("WaterPlace", n++), at));
    town.anchors.push_back({"WaterPlaces/" + place.name + "/DrinkPosition", drinkFrom});
    SceneNode drink = Anchor("DrinkPosition", drinkFrom - at);
    drink.rotation = {0.0f, glm::degrees(std::atan2(at.x - drinkFrom.x, at.z - drinkFrom.z)), 0.0f};
    place.Add(std::move(drink));
    if (!visual.name.empty()) {
      visual.position -= at;  // under the place, in its space
      place.Add(std::move(visual));
    }
  };
  const glm::vec3 fountain = Spot(town, "Fountain");
  add(fountain + glm::vec3(0, 0.6f, 1.0f), fountain, SceneNode{});  // the basin's rim; the cat drinks from beside it
  const glm::vec3 puddle = Spot(town, "YardCenter_20");
  add(puddle, puddle + glm::vec3(-0.9f, 0, 0),
      Part("Puddle", "Cylinder", puddle + glm::vec3(0, 0.03f, 0), {1.4f, 0.02f, 1.0f}, kWater, false));
  const glm::vec3 bowl = Spot(town, "YardCenter_02");
  add(bowl, bowl + glm::vec3(0, 0, -0.7f), Bowl(bowl, kBowlWater, false));
  root.Add(std::move(water));
}

void AddBeds(Town& town, SceneNode& root) {
  SceneNode beds = Group("Beds");
  const auto add = [&](const std::string& name, const glm::vec3& at, SceneNode visual) {
    SceneNode& bed = town.AddAnchor(beds, Anchor(name, at));
    visual.position -= at;
    bed.Add(std::move(visual));
  };
  const glm::vec3 basket = Spot(town, "BenchSide", 5) + glm::vec3(0.0f, 0.0f, 1.6f);
  add("Basket", basket, Basket(basket));
  const glm::vec3 pillow = Spot(town, "YardCenter_10");
  add("Pillow", pillow, Part("Pillow", "Box", pillow + glm::vec3(0, 0.08f, 0), {0.9f, 0.16f, 0.7f}, kPillow, false));
  const glm::vec3 box = Spot(town, "YardCenter_22");
  add("Box", box, Part("Box", "Box", box + glm::vec3(0, 0.02f, 0), {1.0f, 0.04f, 0.8f}, kCardboard, false));
  root.Add(std::move(beds));
}

// Paid bowls stand on the pavement in front of the pet shop, either side of its door; the
// door's zone leads into the skin shop.
void AddPetShop(Town& town, SceneNode& root) {
  SceneNode shop = Group("PetShop");
  const glm::vec3 door = Spot(town, "PetShopDoor");
  const float x = door.x + 0.6f;
  struct BowlAt {
    const char* name;
    float dz;
    bool food;
  };
  const BowlAt bowls[] = {{"FoodBowl_01", -2.2f, true},
                          {"FoodBowl_02", -3.2f, true},
                          {"WaterBowl_01", 2.2f, false},
                          {"WaterBowl_02", 3.2f, false}};
  for (const auto& bowl : bowls) {
    SceneNode& anchor = town.AddAnchor(shop, Anchor(bowl.name, {x, 0.0f, door.z + bowl.dz}));
    anchor.Add(Bowl({0, 0, 0}, bowl.food ? kBowlFood : kBowlWater, bowl.food));
  }
  town.AddAnchor(shop, Zone("Entrance", {x, 0.0f, door.z}, {1.2f, 2.0f, 1.6f}));
  // Where a cat coming out of the shop stands: clear of the door's zone, facing the street.
  town.AddAnchor(shop, Anchor("Doorstep", {door.x + 2.2f, 0.0f, door.z}, 90.0f));
  root.Add(std::move(shop));
}

// Along the pavements, a little way from the walkway so pedestrians do not pick them up, and
// on the east side clear of the pet shop's bowls beside its door.
void AddCoins(Town& town, SceneNode& root) {
  SceneNode coins = Group("Coins");
  int n = 0;
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) {
      const Box3 area = BlockArea(column, row);
      const glm::vec3 c = (area.min + area.max) * 0.5f;
      const float out = 0.6f;  // from the block's edge onto the pavement
      const glm::vec3 sides[] = {{c.x + 4.0f, 0.0f, area.max.z + out},
                                 {c.x - 5.0f, 0.0f, area.min.z - out},
                                 {area.max.x + out, 0.0f, c.z - 5.0f}};
      for (const auto& p : sides) town.AddAnchor(coins, Anchor(Numbered("Coin", n++), p));
    }
  root.Add(std::move(coins));
}

void AddQuests(Town& town, SceneNode& root) {
  SceneNode quests = Group("Quests");

  SceneNode mice = ZoneOver("Mice", town, "YardRect_00", 2.0f);
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 p = Spot(town, "YardCorners_00", static_cast<std::size_t>(i));
    town.anchors.push_back({"Quests/Mice/" + Numbered("MouseSpawn", i + 1), p});
    mice.Add(Anchor(Numbered("MouseSpawn", i + 1), p - mice.position));
  }
  quests.Add(std::move(mice));

  SceneNode pigeons = ZoneOver("Pigeons", town, "ParkRect", 4.0f);
  const std::size_t perches[] = {0, 3, 4, 6};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 p = Spot(town, "BenchSeat", perches[i]);
    town.anchors.push_back({"Quests/Pigeons/" + Numbered("Perch", i + 1), p});
    pigeons.Add(Anchor(Numbered("Perch", i + 1), p - pigeons.position));
  }
  quests.Add(std::move(pigeons));

  SceneNode rival = ZoneOver("RivalCat", town, "YardRect_22", 2.5f);
  const glm::vec3 home = Spot(town, "YardCorners_22", 1);
  town.anchors.push_back({"Quests/RivalCat/RivalHome", home});
  SceneNode kennel = Anchor("RivalHome", home - rival.position);
  kennel.Add(Part("Mat", "Box", {0, 0.03f, 0}, {1.1f, 0.05f, 0.9f}, kCardboard, false));
  rival.Add(std::move(kennel));
  quests.Add(std::move(rival));

  SceneNode goat = ZoneOver("Goat", town, "GoatPenRect", 3.0f, 6.0f);
  const glm::vec3 goatSpawn = Spot(town, "GoatSpawn");
  town.anchors.push_back({"Quests/Goat/GoatSpawn", goatSpawn});
  goat.Add(Anchor("GoatSpawn", goatSpawn - goat.position, 180.0f));
  quests.Add(std::move(goat));

  SceneNode roofs = Group("CarRoofs");
  int r = 0;
  for (const auto& top : Spots(town, "CarRoof")) {
    town.anchors.push_back({"Quests/CarRoofs/" + Numbered("RoofArea", r + 1), top});
    // The whole cabin roof (2.3 by 1.6), turned with its car.
    SceneNode area = Zone(Numbered("RoofArea", r + 1), top, {2.3f, 0.6f, 1.6f});
    area.rotation = {0.0f, Spot(town, "CarRoofYaw", static_cast<std::size_t>(r)).x, 0.0f};
    roofs.Add(std::move(area));
    ++r;
  }
  quests.Add(std::move(roofs));

  const glm::vec3 market = Spot(town, "MarketSquare");
  SceneNode steal = Zone("StealFood", market, {24.0f, 3.0f, 30.0f});
  const glm::vec3 point = Spot(town, "StallTop", 1);
  town.anchors.push_back({"Quests/StealFood/FoodPoint", point});
  steal.Add(Anchor("FoodPoint", point - market));
  quests.Add(std::move(steal));

  // Somewhere worth the walk: in front of the shops on the north street.
  town.AddAnchor(quests, Zone("Destination", {0.0f, 0.0f, 69.0f}, {6.0f, 3.0f, 3.0f}));
  town.AddAnchor(quests, Zone("Eat", Spot(town, "BenchSide", 7), {3.0f, 2.0f, 3.0f}));
  town.AddAnchor(quests, Zone("Drink", Spot(town, "Fountain"), {3.0f, 2.0f, 3.0f}));
  town.AddAnchor(quests, Zone("Sleep", Spot(town, "BenchSide", 5) + glm::vec3(0, 0, 1.6f), {3.0f, 2.0f, 3.0f}));
  root.Add(std::move(quests));
}

void AddTutorial(Town& town, SceneNode& root) {
  SceneNode hints = Group("Tutorial");
  // Apart from each other: the food by the bench is a few steps from the fountain.
  town.AddAnchor(hints, Zone("HintFood", Spot(town, "BenchSide", 7), {3.0f, 2.0f, 3.0f}));
  town.AddAnchor(hints, Zone("HintWater", Spot(town, "Fountain"), {3.0f, 2.0f, 3.0f}));
  town.AddAnchor(hints, Zone("HintBed", Spot(town, "BenchSide", 5) + glm::vec3(0, 0, 1.6f), {3.0f, 2.0f, 3.0f}));
  root.Add(std::move(hints));
}

}  // namespace

void AddAnchors(Town& town) {
  SceneNode& anchors = town.Group("Anchors");
  town.AddAnchor(anchors, Anchor("PlayerSpawn", kSpawn, 90.0f));
  AddFoodPlaces(town, anchors);
  AddWaterPlaces(town, anchors);
  AddBeds(town, anchors);
  AddPetShop(town, anchors);
  AddCoins(town, anchors);
  AddQuests(town, anchors);
  AddTutorial(town, anchors);
}

}  // namespace towngen
