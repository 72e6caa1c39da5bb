// The coats: the orange tabby the game starts with, free, then coats whose prices rise.
#include "Skins.h"

#include <set>

namespace towngen {
namespace {

// Pupils and inner ears look the same on each coat that Plain makes. Their two slots are not in
// kCoatSlots, so CheckCoats does not ask for them.
constexpr glm::vec4 kPupil{0.05f, 0.05f, 0.05f, 1.0f};
constexpr glm::vec4 kInnerEar{0.93f, 0.66f, 0.66f, 1.0f};

// A coat of one fur colour, with a lighter underside and darker markings.
Coat Plain(std::string name, int price, glm::vec4 fur, glm::vec4 light, glm::vec4 dark, glm::vec4 eyes,
           glm::vec4 nose) {
  // These entries cover every slot in kCoatSlots, so a coat built here passes the slot check in
  // CheckCoats. A role added to that list needs an entry here too, or each coat is reported.
  return {std::move(name),
          price,
          {{"fur", fur},
           {"haunch", fur},
           {"chest", fur},
           {"head", fur},
           {"belly", light},
           {"stripe", dark},
           {"muzzle", light},
           {"nose", nose},
           {"eyes", eyes},
           {"ears", dark},
           {"tail", dark},
           {"tailTip", dark},
           {"legs", fur},
           {"paws", light},
           {"pupils", kPupil},
           {"innerEars", kInnerEar}}};
}

// Changes the coat in place and returns the same object, so callers pass a named Coat and
// push_back copies the result. Only slots the coat already has can change: an unknown slot name is
// skipped without an error. If a slot is listed twice, the later colour wins.
Coat& Recolour(Coat& coat, const std::vector<std::pair<std::string, glm::vec4>>& changes) {
  for (const auto& [slot, color] : changes)
    for (auto& [name, c] : coat.slots)
      if (name == slot) c = color;
  return coat;
}

constexpr glm::vec4 kGreenEyes{0.30f, 0.62f, 0.22f, 1.0f};
constexpr glm::vec4 kBlueEyes{0.25f, 0.55f, 0.95f, 1.0f};
constexpr glm::vec4 kAmberEyes{0.88f, 0.62f, 0.12f, 1.0f};
constexpr glm::vec4 kYellowEyes{0.95f, 0.82f, 0.15f, 1.0f};
constexpr glm::vec4 kPinkNose{0.90f, 0.50f, 0.55f, 1.0f};
constexpr glm::vec4 kDarkNose{0.22f, 0.18f, 0.20f, 1.0f};
constexpr glm::vec4 kOrange{0.86f, 0.55f, 0.24f, 1.0f};
constexpr glm::vec4 kCream{0.97f, 0.90f, 0.80f, 1.0f};
constexpr glm::vec4 kGinger{0.62f, 0.36f, 0.14f, 1.0f};
constexpr glm::vec4 kSoot{0.10f, 0.10f, 0.11f, 1.0f};
constexpr glm::vec4 kSnow{0.96f, 0.96f, 0.94f, 1.0f};
constexpr glm::vec4 kSealBrown{0.28f, 0.19f, 0.14f, 1.0f};

// CheckCoats wants each price above the one before, and these run 0, 50, 80, 120, 180, 250, 350. A
// new coat goes where its price fits, not simply at the end.
std::vector<Coat> MakeCoats() {
  std::vector<Coat> coats;
  coats.push_back(Plain("Tabby", 0, kOrange, kCream, kGinger, kGreenEyes, kPinkNose));
  coats.push_back(
      Plain("Black", 50, kSoot, {0.17f, 0.16f, 0.17f, 1.0f}, {0.05f, 0.05f, 0.06f, 1.0f}, kYellowEyes, kDarkNose));
  Coat white = Plain("White", 80, kSnow, {1.0f, 1.0f, 1.0f, 1.0f}, {0.93f, 0.91f, 0.89f, 1.0f}, kBlueEyes, kPinkNose);
  coats.push_back(Recolour(white, {{"ears", {0.98f, 0.78f, 0.80f, 1.0f}}}));
  coats.push_back(Plain("Grey", 120, {0.52f, 0.54f, 0.58f, 1.0f}, {0.78f, 0.79f, 0.80f, 1.0f},
                        {0.33f, 0.34f, 0.38f, 1.0f}, kAmberEyes, {0.55f, 0.40f, 0.45f, 1.0f}));
  // White with an orange head and tail and black patches.
  Coat calico = Plain("Calico", 180, kSnow, kSnow, kSoot, kGreenEyes, kPinkNose);
  // Plain gave the dark colour to stripe, ears, tail and tailTip. The tail turns orange here but
  // tailTip is not listed, so the tip stays black.
  coats.push_back(Recolour(calico, {{"head", kOrange},
                                    {"haunch", kSoot},
                                    {"stripe", kOrange},
                                    {"tail", kOrange},
                                    {"ears", kSoot},
                                    {"chest", {0.93f, 0.62f, 0.30f, 1.0f}}}));
  // Cream with seal-brown points: face, ears, tail and feet.
  Coat siamese =
      Plain("Siamese", 250, {0.93f, 0.86f, 0.74f, 1.0f}, {0.97f, 0.93f, 0.85f, 1.0f}, kSealBrown, kBlueEyes, kDarkNose);
  coats.push_back(Recolour(siamese, {{"stripe", {0.90f, 0.82f, 0.70f, 1.0f}},
                                     {"muzzle", kSealBrown},
                                     {"legs", {0.55f, 0.42f, 0.33f, 1.0f}},
                                     {"paws", kSealBrown}}));
  // Black with a white shirt front, chin and socks.
  Coat tuxedo = Plain("Tuxedo", 350, kSoot, kSnow, kSoot, {0.62f, 0.85f, 0.22f, 1.0f}, kPinkNose);
  coats.push_back(Recolour(tuxedo, {{"chest", kSnow}}));
  return coats;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const std::vector<Coat>& Coats() {
  static const std::vector<Coat> coats = MakeCoats();
  return coats;
}

// Two coats with one name would share a path, which is one reason CheckCoats insists on unique
// names.
std::string CoatMaterialPath(const Coat& coat) { return "materials/skins/" + coat.name + ".json"; }

std::string CoatMaterialText(const Coat& coat) {
  Json slots = Json::object();
  for (const auto& [slot, color] : coat.slots) slots[slot] = Number4(color);
  return Json{{"slots", slots}}.dump(2) + "\n";
}

SceneNode SkinnedCat() {
  SceneNode cat;
  cat.name = "Cat";
  cat.templateName = "Cat";
  Json skins = Json::array();
  for (const Coat& coat : Coats()) skins.push_back(Json{{"asset", CoatMaterialPath(coat)}});
  cat.components.push_back(Json{{"type", "ModelMaterial"}});
  cat.components.push_back(Json{{"type", "PlayerSkinController"}, {"playerRenderer", Ref("Cat")}, {"skins", skins}});
  return cat;
}

std::vector<std::string> CheckCoats() {
  std::vector<std::string> problems;
  std::set<std::string> names;
  // Starting at -1 lets the first coat be free, since 0 <= -1 is false. Equal prices fail: a coat
  // at 80 straight after White at 80 would be reported.
  int lastPrice = -1;
  for (const Coat& coat : Coats()) {
    if (!names.insert(coat.name).second) problems.push_back("coat name '" + coat.name + "' is used twice");
    if (coat.price <= lastPrice) problems.push_back("coat '" + coat.name + "' is not dearer than the one before it");
    lastPrice = coat.price;
    for (const std::string& slot : kCoatSlots) {
      bool coloured = false;
      for (const auto& [name, color] : coat.slots) coloured = coloured || name == slot;
      if (!coloured) problems.push_back("coat '" + coat.name + "' gives no colour to slot '" + slot + "'");
    }
  }
  if (Coats().size() < 6) problems.push_back("fewer than six coats");
  return problems;
}

}  // namespace towngen
