// The townsfolk: low-poly people who differ in height, clothes, skin and hair. Each walks
// with a swing of arms and legs, falls on the trigger "Death", and carries the pedestrian's
// navigator, walker and replacer on a kinematic capsule.
#include <string>

#include "Builders.h"

namespace towngen {
namespace {

// Chooses which parts Head puts on top of the face. A new value needs its own case there, or the
// person gets no hair parts at all.
enum class Hair { Short, Long, Bald, Cap };

// kPeople fills this by position, so the field order matters. The five colours share a type, and
// swapping two of them would still compile.
struct Person {
  std::string name;
  float height;  // metres, top of the head
  // legs also colours the hips and the skirt, and hair doubles as the colour of a cap.
  glm::vec4 skin, shirt, legs, shoes, hair;
  Hair style;
  // Adds a cone below the hips and gives the legs the skin colour instead of the legs colour.
  bool skirt;
};

// Divides a person's height to get the model's scale, so it must follow any change to the overall
// height of the parts.
constexpr float kModelHeight = 1.83f;  // the parts below, before scaling

// The anchor is the shoulder and the sleeve hangs from it, its top at 0, so turning the anchor
// swings the whole arm. A side of -1 puts it at x = -0.25, where the sleeve just touches the
// torso.
SceneNode Arm(const std::string& name, float side, const Person& p) {
  SceneNode arm = Anchor(name, {side * 0.25f, 0.52f, 0.0f});
  arm.Add(Part("Sleeve", "Box", {0.0f, -0.28f, 0.0f}, {0.1f, 0.56f, 0.11f}, p.shirt, false));
  arm.Add(Part("Hand", "Box", {0.0f, -0.6f, 0.0f}, {0.09f, 0.1f, 0.09f}, p.skin, false));
  return arm;
}

// Pivots at the hip like the arm at the shoulder. The sole is at ground level: the body's 0.92,
// less 0.05 to the hip and 0.87 down to the underside of the shoe, gives 0. The shoe is shifted
// towards +z, the way the face looks.
SceneNode Leg(const std::string& name, float side, const Person& p) {
  SceneNode leg = Anchor(name, {side * 0.1f, -0.05f, 0.0f});
  leg.Add(Part("Trouser", "Box", {0.0f, -0.41f, 0.0f}, {0.14f, 0.8f, 0.16f}, p.skirt ? p.skin : p.legs, false));
  leg.Add(Part("Shoe", "Box", {0.0f, -0.83f, 0.05f}, {0.14f, 0.08f, 0.25f}, p.shoes, false));
  return leg;
}

// The neck reaches 0.1 below the anchor, to 0.58 in the body's space, which is exactly the top of
// the torso.
SceneNode Head(const Person& p) {
  SceneNode head = Anchor("Head", {0.0f, 0.68f, 0.0f});
  head.Add(Part("Neck", "Box", {0.0f, -0.05f, 0.0f}, {0.1f, 0.1f, 0.1f}, p.skin, false));
  head.Add(Part("Face", "Sphere", {0.0f, 0.11f, 0.0f}, {0.22f, 0.26f, 0.23f}, p.skin, false));
  head.Add(Part("EyeL", "Box", {-0.05f, 0.14f, 0.105f}, {0.035f, 0.035f, 0.02f}, {0.1f, 0.1f, 0.12f, 1.0f}, false));
  head.Add(Part("EyeR", "Box", {0.05f, 0.14f, 0.105f}, {0.035f, 0.035f, 0.02f}, {0.1f, 0.1f, 0.12f, 1.0f}, false));
  switch (p.style) {
    case Hair::Short:
      head.Add(Part("Hair", "Sphere", {0.0f, 0.19f, -0.02f}, {0.24f, 0.16f, 0.25f}, p.hair, false));
      break;
    case Hair::Long:
      head.Add(Part("Hair", "Sphere", {0.0f, 0.19f, -0.02f}, {0.25f, 0.17f, 0.26f}, p.hair, false));
      head.Add(Part("Tail", "Box", {0.0f, 0.02f, -0.1f}, {0.24f, 0.3f, 0.08f}, p.hair, false));
      break;
    case Hair::Bald:
      head.Add(Part("Fringe", "Box", {0.0f, 0.1f, -0.09f}, {0.23f, 0.08f, 0.08f}, p.hair, false));
      break;
    case Hair::Cap:
      head.Add(Part("Cap", "Cylinder", {0.0f, 0.22f, 0.0f}, {0.24f, 0.1f, 0.24f}, p.hair, false));
      head.Add(Part("Brim", "Box", {0.0f, 0.18f, 0.14f}, {0.2f, 0.02f, 0.12f}, p.hair, false));
      break;
  }
  return head;
}

SceneNode PersonTemplate(const Person& p) {
  SceneNode root;
  root.name = p.name;
  const float radius = 0.26f;
  // The capsule is in real metres because the scale sits on the Model child, not on this root. Its
  // centre is at half the height, so its bottom rests on the ground.
  root.components = {
      // Moved by its walker only, and a trigger: people pass through each other and the cat
      // instead of shoving it about, and a car still meets them.
      Json{
          {"type", "Rigidbody"}, {"mass", 70}, {"isKinematic", true}, {"constraints", Json::array({"FreezeRotation"})}},
      Json{{"type", "CapsuleCollider"},
           {"isTrigger", true},
           {"radius", radius},
           {"height", Round(p.height)},
           {"center", Number3({0.0f, p.height * 0.5f, 0.0f})}},
      Json{{"type", "Animator"}, {"controller", Json{{"asset", "animation/PedestrianController.json"}}}},
      Json{{"type", "ModelVisibility"}},
      Json{{"type", "PedestrianController"}},
      Json{{"type", "PedestrianNavigator"}},
      Json{{"type", "PedestrianDestroyer"}},
  };
  SceneNode model;
  model.name = "Model";
  // Scales all the parts evenly: the student at 1.56 gets about 0.85, the postman at 1.86 about
  // 1.02.
  model.scale = glm::vec3(p.height / kModelHeight);
  model.components.push_back(
      Json{{"type", "ProceduralPose"}, {"poses", Json{{"asset", "animation/PedestrianPoses.json"}}}});
  SceneNode body = Anchor("Body", {0.0f, 0.92f, 0.0f});
  body.Add(Part("Hips", "Box", {0.0f, 0.0f, 0.0f}, {0.36f, 0.18f, 0.22f}, p.legs, false));
  // The cone's tip ends at 0.025, hidden inside the hips.
  if (p.skirt) body.Add(Part("Skirt", "Cone", {0.0f, -0.2f, 0.0f}, {0.5f, 0.45f, 0.4f}, p.legs, false));
  SceneNode torso = Part("Torso", "Box", {0.0f, 0.33f, 0.0f}, {0.4f, 0.5f, 0.24f}, p.shirt, false);
  // Edits the first component that Part created, so Part must have supplied one, and this must
  // come before the torso is moved into the body.
  torso.components.front()["castShadow"] = true;
  body.Add(std::move(torso));
  body.Add(Head(p));
  body.Add(Arm("ArmL", -1.0f, p));
  body.Add(Arm("ArmR", 1.0f, p));
  body.Add(Leg("LegL", -1.0f, p));
  body.Add(Leg("LegR", 1.0f, p));
  model.Add(std::move(body));
  root.Add(std::move(model));
  return root;
}

// Names must be unique, since each becomes a template key and a repeated one would replace the
// earlier person.
const Person kPeople[] = {
    {"Pedestrian_Postman",
     1.86f,
     {0.87f, 0.70f, 0.56f, 1},
     {0.22f, 0.40f, 0.72f, 1},
     {0.18f, 0.2f, 0.3f, 1},
     {0.15f, 0.1f, 0.08f, 1},
     {0.36f, 0.24f, 0.14f, 1},
     Hair::Short,
     false},
    {"Pedestrian_Gardener",
     1.68f,
     {0.62f, 0.45f, 0.32f, 1},
     {0.84f, 0.24f, 0.22f, 1},
     {0.3f, 0.5f, 0.3f, 1},
     {0.9f, 0.9f, 0.88f, 1},
     {0.92f, 0.80f, 0.42f, 1},
     Hair::Long,
     true},
    {"Pedestrian_Grandad",
     1.64f,
     {0.93f, 0.78f, 0.66f, 1},
     {0.52f, 0.52f, 0.5f, 1},
     {0.72f, 0.64f, 0.5f, 1},
     {0.3f, 0.2f, 0.14f, 1},
     {0.92f, 0.92f, 0.9f, 1},
     Hair::Bald,
     false},
    {"Pedestrian_Builder",
     1.78f,
     {0.42f, 0.3f, 0.22f, 1},
     {0.96f, 0.56f, 0.12f, 1},
     {0.2f, 0.3f, 0.55f, 1},
     {0.25f, 0.22f, 0.2f, 1},
     {0.95f, 0.85f, 0.15f, 1},
     Hair::Cap,
     false},
    {"Pedestrian_Student",
     1.56f,
     {0.80f, 0.62f, 0.48f, 1},
     {0.35f, 0.7f, 0.55f, 1},
     {0.15f, 0.15f, 0.18f, 1},
     {0.8f, 0.2f, 0.3f, 1},
     {0.1f, 0.08f, 0.08f, 1},
     Hair::Long,
     false},
};

}  // namespace

// Returns the template keys in the order of kPeople, each with the "Town/" prefix under which the
// template was stored.
std::vector<std::string> AddPedestrianTemplates(Town& town) {
  std::vector<std::string> names;
  for (const Person& person : kPeople) {
    names.push_back("Town/" + person.name);
    town.templates[names.back()] = PersonTemplate(person);
  }
  return names;
}

}  // namespace towngen
