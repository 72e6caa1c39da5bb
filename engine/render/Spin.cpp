/*
 * Scales the turn by deltaTime: at 90 degrees per second, a 0.1 second frame turns 9 degrees.
 */
#include "engine/render/Spin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Spin::Update() { transform().Rotate({0.0f, degreesPerSecond * gameObject().world()->clock().deltaTime, 0.0f}); }

}  // namespace engine
