#pragma once
// The cat skins of the game, in shop order: one list from which the skin shop's display
// cats, the skins' materials and the player cat's list of materials are all generated, so
// their order and their names (the names purchases are saved under) cannot drift apart.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "SceneNode.h"

namespace towngen {

// The roles the cat template gives its parts (MeshRenderer "slot"); a coat colours each.
inline const std::vector<std::string> kCoatSlots = {"fur",  "haunch", "chest", "head", "belly",   "stripe", "muzzle",
                                                    "nose", "eyes",   "ears",  "tail", "tailTip", "legs",   "paws"};

struct Coat {
  std::string name;  // the display cat's object name: the skin's saved name, never to change
  int price;
  std::vector<std::pair<std::string, glm::vec4>> slots;  // colour per slot
};

const std::vector<Coat>& Coats();

// "materials/skins/<name>.json" under the asset folder, and its text.
std::string CoatMaterialPath(const Coat& coat);
std::string CoatMaterialText(const Coat& coat);

// The cat template wearing the coats: the player's cat is made from it.
inline const std::string kSkinnedCatTemplate = "Skins/SkinnedCat";
SceneNode SkinnedCat();

// What is wrong with the list (a slot without a colour, a name used twice, ...).
std::vector<std::string> CheckCoats();

// The scene "Shop": the boutique, its stage, a display cat per coat and the shop's interface.
std::deque<SceneNode> ShopScene();

}  // namespace towngen
