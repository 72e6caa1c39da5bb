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

float Time::time() {
  const Clock& c = Now();
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::deltaTime() {
  const Clock& c = Now();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(Now().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(Now().unscaledTime); }
float Time::timeScale() { return Now().timeScale; }
void Time::SetTimeScale(float scale) {
  if (World* world = World::Current()) world->clock().timeScale = scale < 0 ? 0 : scale;
}
long long Time::frameCount() { return Now().frameCount; }

}  // namespace engine
