// Props that appear many times are templates, so the scene names them instead of
// repeating their parts.
#include "Builders.h"
#include "Palette.h"

namespace towngen {
namespace {

using namespace palette;

SceneNode Crate() {
  SceneNode root = Group("Crate");
  root.Add(Part("Box", "Box", {0.0f, 0.45f, 0.0f}, glm::vec3(0.9f), kWood, true));
  root.Add(Part("Band", "Box", {0.0f, 0.45f, 0.0f}, {0.92f, 0.12f, 0.92f}, kDarkWood, false));
  return root;
}

// Slats on iron legs; the solid box (what the cat stands and jumps on) is the seat's block.
SceneNode Bench() {
  SceneNode root = Group("Bench");
  // The solid's top is at 0.25 + 0.25 = 0.5, a hair above the slats' at 0.495, so the cat's feet
  // do not sink into the wood.
  SceneNode solid = Anchor("Seat", {0.0f, 0.25f, 0.0f});
  solid.scale = {1.6f, 0.5f, 0.5f};
  solid.components.push_back(BoxCollider());
  solid.layer = kSurfaceLayer;  // the cat stands on it
  root.Add(std::move(solid));
  // The back is solid too: the close-up camera keeps in front of solid things only.
  SceneNode back = Anchor("BackRest", {0.0f, 0.745f, -0.23f});
  // Spans 0.6 to 0.89 in height, exactly from the bottom of the lower back board to the top of the
  // upper one. Move the boards and this box must follow.
  back.scale = {1.6f, 0.29f, 0.04f};
  back.components.push_back(BoxCollider());
  back.layer = kSurfaceLayer;
  root.Add(std::move(back));
  for (int i = 0; i < 3; ++i)
    root.Add(Part(Numbered("Slat", i), "Box", {0.0f, 0.47f, -0.16f + 0.16f * static_cast<float>(i)},
                  {1.6f, 0.05f, 0.13f}, kWood, false));
  for (int i = 0; i < 2; ++i)
    root.Add(Part(Numbered("Back", i), "Box", {0.0f, 0.66f + 0.17f * static_cast<float>(i), -0.23f},
                  {1.6f, 0.12f, 0.04f}, kWood, false));
  for (float x : {-0.68f, 0.68f}) {
    const std::string side = x < 0 ? "L" : "R";
    root.Add(Part("LegFront" + side, "Box", {x, 0.22f, 0.17f}, {0.06f, 0.44f, 0.06f}, kLamp, false));
    root.Add(Part("LegBack" + side, "Box", {x, 0.45f, -0.23f}, {0.06f, 0.9f, 0.06f}, kLamp, false));
    root.Add(Part("Arm" + side, "Box", {x, 0.62f, -0.02f}, {0.06f, 0.05f, 0.44f}, kLamp, false));
  }
  return root;
}

SceneNode Tree() {
  SceneNode root = Group("Tree");
  // Only the trunk is solid, so the cat can pass through the leaves. The crown starts at 1.9,
  // below the trunk's top at 2.5, which leaves no gap.
  root.Add(Part("Trunk", "Cylinder", {0.0f, 1.25f, 0.0f}, {0.4f, 2.5f, 0.4f}, kTrunk, true));
  root.Add(Part("Crown", "Sphere", {0.0f, 3.2f, 0.0f}, {3.0f, 2.6f, 3.0f}, kFoliage, false));
  root.Add(Part("Top", "Sphere", {0.2f, 4.2f, 0.1f}, {1.9f, 1.7f, 1.9f}, kFoliage, false));
  return root;
}

SceneNode Dumpster() {
  SceneNode root = Group("Dumpster");
  root.Add(Part("Body", "Box", {0.0f, 0.6f, 0.0f}, {1.8f, 1.2f, 1.0f}, kDumpster, true));
  root.Add(Part("Lid", "Box", {0.0f, 1.23f, 0.0f}, {1.86f, 0.06f, 1.06f}, kMetal, false));
  return root;
}

SceneNode StreetLamp() {
  SceneNode root = Group("StreetLamp");
  root.Add(Part("Pole", "Cylinder", {0.0f, 2.0f, 0.0f}, {0.15f, 4.0f, 0.15f}, kLamp, true));
  root.Add(InSlot(Part("Head", "Box", {0.0f, 4.05f, 0.0f}, {0.45f, 0.25f, 0.45f}, kLampGlow, false), "lampHead"));
  // The light it throws at night: two see-through discs, brighter where they overlap.
  root.Add(InSlot(Part("Pool", "Cylinder", {0.0f, 0.04f, 0.0f}, {4.6f, 0.01f, 4.6f}, kLampLight, false), "lampPool"));
  // Raised 0.005 above the wider disc, so their top faces do not lie at the same depth.
  root.Add(
      InSlot(Part("PoolCentre", "Cylinder", {0.0f, 0.045f, 0.0f}, {2.4f, 0.01f, 2.4f}, kLampLight, false), "lampPool"));
  return root;
}

}  // namespace

// These sizes repeat by hand the solid part of each template, and PlaceProp records them for the
// checks. Change a solid part and its size must change here too. The bench lists its seat only,
// not the back rest.
const std::vector<PropTemplate>& PropTemplates() {
  static const std::vector<PropTemplate> props = {{"Town/Crate", {0.9f, 0.9f, 0.9f}},
                                                  {"Town/Bench", {1.6f, 0.5f, 0.5f}},
                                                  {"Town/Tree", {0.4f, 2.5f, 0.4f}},
                                                  {"Town/Dumpster", {1.8f, 1.2f, 1.0f}},
                                                  {"Town/StreetLamp", {0.15f, 4.0f, 0.15f}}};
  return props;
}

void AddPropTemplates(Town& town) {
  town.templates["Town/Crate"] = Crate();
  town.templates["Town/Bench"] = Bench();
  town.templates["Town/Tree"] = Tree();
  town.templates["Town/Dumpster"] = Dumpster();
  town.templates["Town/StreetLamp"] = StreetLamp();
}

// Adds an instance of the template and records its solid box. A template name absent from
// PropTemplates still gets its instance, but no box is recorded.
SceneNode& PlaceProp(Town& town, SceneNode& parent, const std::string& name, const std::string& templateName,
                     const glm::vec3& position, float yaw) {
  for (const auto& prop : PropTemplates()) {
    if (prop.name != templateName) continue;
    // Only quarter turns, so the solid box stays axis-aligned.
    const bool sideways = static_cast<int>(yaw / 90.0f) % 2 != 0;
    const glm::vec3 size = sideways ? glm::vec3(prop.size.z, prop.size.y, prop.size.x) : prop.size;
    town.RecordSolid(parent.name + "/" + name, Box3::FromCenter(position + glm::vec3(0, size.y * 0.5f, 0), size),
                     SolidKind::Prop);
  }
  return parent.Add(Instance(name, templateName, position, yaw));
}

}  // namespace towngen
