#pragma once
// The "camera" section of the run report: where the main camera ended (`position`), how far
// from what the live camera looks at, the cat's head (`distance`), and over the whole run the
// frames with something solid between the two (`framesBlocked`) and with the camera inside a
// collider or the cat (`framesInside`). Absent when no virtual camera was ever live.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

nlohmann::json CameraJson(engine::World& world);
