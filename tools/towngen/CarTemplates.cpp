// The traffic's cars: a hatchback, a sedan, a van and a taxi. Each is a body of a tonne or
// more on four wheel colliders (the front two steer), whose visible wheels the driving logic
// turns and steers; sensor points ahead of it, and a low bumper across the front that the
// cat meets first; lamps that light at night. The root carries the tag "TrafficAI", by which cars find each other.
#include <string>

#include "Builders.h"
#include "Palette.h"

namespace towngen {
namespace {

using namespace palette;

struct CarKind {
  std::string name;
  float length, width;
  float bodyHeight;   // the lower box, from its floor
  float cabinHeight;  // on top of it
  float cabinLength;
  float cabinShift;  // towards the back
  float mass;
  float spring;
  glm::vec4 paint;
  bool roofSign;
};

constexpr float kFloor = 0.32f;  // the body's underside above the car's origin (the ground)
constexpr float kWheelRadius = 0.33f;
constexpr float kHardPoint = 0.45f;    // the wheels' spring tops
constexpr float kTopSpeed = 4.5f;      // metres per second: drag balances the full motor push
constexpr float kMotorTorque = 50.0f;  // what the driving logic applies to every wheel

Json Box(const glm::vec3& center, const glm::vec3& size) {
  Json box = BoxCollider(false, size);
  box["center"] = Number3(center);
  return box;
}

SceneNode Wheel(const std::string& name, const glm::vec3& at, float spring) {
  SceneNode wheel = Anchor(name, at);
  wheel.components.push_back(Json{
      {"type", "WheelCollider"}, {"radius", kWheelRadius}, {"suspensionDistance", 0.2}, {"suspensionSpring", spring}});
  SceneNode model = Anchor("Model", {0.0f, 0.0f, 0.0f});
  SceneNode tyre =
      Part("Tyre", "Cylinder", {0.0f, 0.0f, 0.0f}, {2 * kWheelRadius, 0.22f, 2 * kWheelRadius}, kTyre, false);
  tyre.rotation = {0.0f, 0.0f, 90.0f};  // a cylinder's axis is its y: turned onto the axle
  model.Add(std::move(tyre));
  // A spoke across the hub, so that the wheel is seen to roll.
  const float outside = at.x < 0 ? -0.115f : 0.115f;
  model.Add(Part("Spoke", "Box", {outside, 0.0f, 0.0f}, {0.01f, 0.5f, 0.09f}, kMetal, false));
  wheel.Add(std::move(model));
  return wheel;
}

SceneNode CarTemplate(const CarKind& k) {
  SceneNode root;
  root.name = k.name;
  root.tag = "TrafficAI";
  const float halfL = k.length * 0.5f, halfW = k.width * 0.5f;
  const float cabinY = kFloor + k.bodyHeight + k.cabinHeight * 0.5f;
  const glm::vec3 cabinAt{0.0f, cabinY, -k.cabinShift};
  root.components = {
      Json{{"type", "Rigidbody"},
           {"mass", k.mass},
           {"drag", Round(4 * kMotorTorque / kWheelRadius / (k.mass * kTopSpeed))},
           {"angularDrag", 0.5}},
      Box({0.0f, kFloor + k.bodyHeight * 0.5f, 0.0f}, {k.width, k.bodyHeight, k.length}),
      Box(cabinAt, {k.width - 0.1f, k.cabinHeight, k.cabinLength}),
      Json{{"type", "ModelVisibility"}},
      Json{{"type", "TrafficAI"},
           {"frontWheels", Json::array({Ref(k.name + "/WheelFL"), Ref(k.name + "/WheelFR")})},
           {"forwardSensorPos", Ref(k.name + "/ForwardSensor")},
           {"leftSensorPos", Ref(k.name + "/LeftSensor")},
           {"rightSensorPos", Ref(k.name + "/RightSensor")}},
      Json{{"type", "CarNavigator"}},
      Json{{"type", "CarSounds"}, {"engineSource", Ref(k.name + "/Engine")}, {"hornSource", Ref(k.name + "/Horn")}},
      Json{{"type", "CarLights"}},
  };
  // Wheels first: the driving logic takes them in hierarchy order, the front pair first.
  const float axle = halfL - 0.75f;
  root.Add(Wheel("WheelFL", {-(halfW - 0.12f), kHardPoint, axle}, k.spring));
  root.Add(Wheel("WheelFR", {halfW - 0.12f, kHardPoint, axle}, k.spring));
  root.Add(Wheel("WheelRL", {-(halfW - 0.12f), kHardPoint, -axle}, k.spring));
  root.Add(Wheel("WheelRR", {halfW - 0.12f, kHardPoint, -axle}, k.spring));

  SceneNode body = Part("Body", "Box", {0.0f, kFloor + k.bodyHeight * 0.5f, 0.0f}, {k.width, k.bodyHeight, k.length},
                        k.paint, false);
  body.components.front()["castShadow"] = true;
  root.Add(std::move(body));
  root.Add(Part("Cabin", "Box", cabinAt, {k.width - 0.1f, k.cabinHeight, k.cabinLength}, k.paint, false));
  root.Add(Part("Windows", "Box", cabinAt + glm::vec3(0.0f, 0.02f, 0.0f),
                {k.width - 0.06f, k.cabinHeight * 0.6f, k.cabinLength + 0.04f}, kCarGlass, false));
  for (const float side : {-1.0f, 1.0f}) {
    root.Add(
        InSlot(Part(side < 0 ? "LampL" : "LampR", "Box", {side * (halfW - 0.3f), kFloor + k.bodyHeight * 0.7f, halfL},
                    {0.3f, 0.12f, 0.04f}, kLampGlow, false),
               "headlight"));
    root.Add(
        InSlot(Part(side < 0 ? "TailL" : "TailR", "Box", {side * (halfW - 0.25f), kFloor + k.bodyHeight * 0.7f, -halfL},
                    {0.25f, 0.12f, 0.04f}, {0.8f, 0.1f, 0.1f, 1.0f}, false),
               "rearLight"));
  }
  // The headlights' light on the road ahead, seen at night only.
  root.Add(
      InSlot(Part("Beam", "Cylinder", {0.0f, 0.05f, halfL + 2.6f}, {k.width + 0.6f, 0.01f, 5.0f}, kLampLight, false),
             "headlightBeam"));
  if (k.roofSign)
    root.Add(Part("TaxiSign", "Box", cabinAt + glm::vec3(0.0f, k.cabinHeight * 0.5f + 0.1f, 0.0f), {0.6f, 0.2f, 0.25f},
                  {0.98f, 0.98f, 0.9f, 1.0f}, false));

  // Low and across the whole front, ahead of the body: what the cat meets first.
  SceneNode bumper = Part("Bumper", "Box", {0.0f, 0.34f, halfL + 0.06f}, {k.width, 0.44f, 0.16f}, kTyre, false);
  bumper.components.push_back(BoxCollider());
  bumper.components.push_back(Json{{"type", "CarBumper"}});
  root.Add(std::move(bumper));

  root.Add(Anchor("ForwardSensor", {0.0f, 0.7f, halfL + 1.1f}));
  root.Add(Anchor("LeftSensor", {-(halfW + 0.35f), 0.7f, halfL + 0.6f}));
  root.Add(Anchor("RightSensor", {halfW + 0.35f, 0.7f, halfL + 0.6f}));

  SceneNode engine = Anchor("Engine", {0.0f, 0.5f, halfL - 0.6f});
  engine.components.push_back(Json{{"type", "AudioSource"},
                                   {"clip", Json{{"asset", "sounds/engine.wav"}}},
                                   {"volume", 0.3},
                                   {"loop", true},
                                   {"referenceDistance", 3.0},
                                   {"maxDistance", 30.0}});
  root.Add(std::move(engine));
  SceneNode horn = Anchor("Horn", {0.0f, 0.6f, halfL - 0.3f});
  horn.components.push_back(Json{{"type", "AudioSource"},
                                 {"clip", Json{{"asset", "sounds/car_horn.wav"}}},
                                 {"volume", 0.7},
                                 {"playOnAwake", false},
                                 {"referenceDistance", 4.0},
                                 {"maxDistance", 40.0}});
  root.Add(std::move(horn));
  return root;
}

const CarKind kCarKinds[] = {
    {"Car_Hatchback", 3.8f, 1.7f, 0.62f, 0.58f, 2.0f, 0.35f, 1100.0f, 35000.0f, kCars[0], false},
    {"Car_Sedan", 4.5f, 1.8f, 0.6f, 0.55f, 2.3f, 0.15f, 1350.0f, 40000.0f, kCars[1], false},
    {"Car_Van", 4.9f, 1.95f, 0.9f, 0.9f, 3.4f, 0.6f, 1900.0f, 55000.0f, kCars[2], false},
    {"Car_Taxi", 4.5f, 1.8f, 0.6f, 0.55f, 2.3f, 0.15f, 1350.0f, 40000.0f, kCars[4], true},
};

}  // namespace

std::vector<std::string> AddCarTemplates(Town& town) {
  std::vector<std::string> names;
  for (const CarKind& kind : kCarKinds) {
    names.push_back("Town/" + kind.name);
    town.templates[names.back()] = CarTemplate(kind);
  }
  return names;
}

}  // namespace towngen
