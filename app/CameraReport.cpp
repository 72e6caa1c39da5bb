/*
 * Reads the camera section from what the rig's watch has gathered, without measuring anything
 * itself.
 */
#include "CameraReport.h"

#include <nlohmann/json.hpp>

#include "RunReport.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/World.h"

nlohmann::json CameraJson(engine::World& world) {
  const engine::CameraRig* rig = world.Find<engine::CameraRig>();
  // A null JSON value makes LiveSections leave the section out.
  if (!rig || !rig->liveCamera()) return nullptr;
  const engine::CameraWatch& watch = rig->watch();
  return {{"position", Vector(watch.position())},
          {"distance", watch.distance()},
          {"framesBlocked", watch.framesBlocked()},
          {"framesInside", watch.framesInside()}};
}
