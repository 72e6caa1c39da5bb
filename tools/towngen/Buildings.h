#pragma once
// Houses and shops: boxes with roofs or awnings, doors and windows as colour.
#include "Town.h"

namespace towngen {

enum class Facing { North, South, East, West };  // the street a facade looks onto

struct BuildingPlan {
  std::string name;
  Box3 footprint;  // y from 0 to the wall height
  Facing facing;
  bool shop = false;
  glm::vec4 wall{1.0f};
  glm::vec4 accent{1.0f};  // roof, or awning and sign
};

void AddBuilding(Town& town, SceneNode& parent, const BuildingPlan& plan);

// The outward facade normal and the direction along the facade.
glm::vec3 OutwardOf(Facing facing);
glm::vec3 AlongOf(Facing facing);

}  // namespace towngen
