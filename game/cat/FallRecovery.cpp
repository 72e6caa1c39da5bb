/*
 * Samples the body's position about once a second while the cat is on the ground and keeps the
 * last two samples. When the body drops below the limit it is moved to the older one. Both start
 * out as the place where the cat was put.
 */
#include "game/cat/FallRecovery.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace {
std::string Place(const glm::vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return text;
}
}  // namespace

void FallRecovery::Start() {
  controller_ = GetComponent<CatController>();
  lastStand_ = safe_ = transform().position();  // where it was placed counts as safe
}

void FallRecovery::FixedUpdate() {
  if (!controller_ || !controller_->rb) return;
  engine::Rigidbody& body = *controller_->rb;
  const glm::vec3 at = body.position();
  if (at.y < fallLimit) {
    engine::Log::Warning(gameObject().name + " fell below the world at " + Place(at) + "; put back on " + Place(safe_));
    body.SetPosition(safe_);
    body.SetVelocity(glm::vec3(0.0f));
    transform().SetPosition(safe_);
    body.MovePosition(safe_);  // over a move the controller may have asked for this step
    // With both places equal, the next sample still leaves this one as the place to go back to.
    lastStand_ = safe_;
    sinceSample_ = 0;
    return;
  }
  sinceSample_ += engine::Time::fixedDeltaTime();
  // The timer runs on in the air, so after a long jump the first step on the ground takes a sample
  // at once.
  if (sinceSample_ < kSampleSeconds || controller_->IsInAir()) return;
  safe_ = lastStand_;
  lastStand_ = at;
  sinceSample_ = 0;
}
