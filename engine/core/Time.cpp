/*
 * Answers time queries from the clock of the current world, or from a default clock when there is
 * none, so reads work without a world.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {
const Clock& Now() {
  static const Clock none;
  const World* world = World::Current();
  return world ? world->clock() : none;
}
}  // namespace

double Time::time() {
  // While fixed steps catch up, each one sees its own moment rather than the frame's time.
  const Clock& c = Now();
  return c.inFixedStep ? c.fixedTime : c.time;
}
float Time::deltaTime() {
  const Clock& c = Now();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }
double Time::fixedTime() { return Now().fixedTime; }
double Time::unscaledTime() { return Now().unscaledTime; }
float Time::timeScale() { return Now().timeScale; }
void Time::SetTimeScale(float scale) {
  // Negative scales become 0; without a world the call does nothing.
  if (World* world = World::Current()) world->clock().timeScale = scale < 0 ? 0 : scale;
}
long long Time::frameCount() { return Now().frameCount; }

}  // namespace engine
