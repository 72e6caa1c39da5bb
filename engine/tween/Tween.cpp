/*
 * Builds tween states, hands them to the current world's runner and steers them through weak
 * handles. Each factory wraps a getter, a setter and an end value in a typed track, and Launch
 * gives the state to the runner. A Tween doesn't keep its state alive, so the setters lock it
 * first and do nothing once it is gone, yet still return the tween for chaining.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

// Hides the value type behind TweenTrack. T needs addition, subtraction and multiplication by a
// float.
template <class T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T to)
      : getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}
  // The start value is read here, not at construction, so changes made to the value before Begin
  // count.
  void Begin() override { from_ = getter_(); }
  // From 2 to 10, a progress of 0.25 sets 4. Begin must have run, or the start is a
  // value-initialized T.
  void Apply(float progress) override { setter_(from_ + (to_ - from_) * progress); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T from_{};
  T to_;
};

template <class T>
std::shared_ptr<TweenState> MakeState(std::function<T()> getter, std::function<void(T)> setter, T to, float duration,
                                      const Object* target) {
  auto state = std::make_shared<TweenState>();
  state->track = std::make_unique<ValueTrack<T>>(std::move(getter), std::move(setter), to);
  state->duration = duration;
  // Without a target the state has no life token, and nothing ties the tween to an object.
  if (target) {
    state->target = target;
    state->targetLife = target->LifeToken();
  }
  return state;
}

}  // namespace

Tween Tween::Launch(std::shared_ptr<TweenState> state) {
  World* world = World::Current();
  if (!world) throw std::logic_error("a tween needs a running world");
  state->createdFrame = world->clock().frameCount;
  // Taken before the move below, which leaves state empty.
  std::weak_ptr<TweenState> handle = state;
  world->Get<TweenRunner>().Add(std::move(state));
  return Tween(std::move(handle));
}

Tween Tween::ToFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                     const Object* target) {
  return Launch(MakeState(std::move(getter), std::move(setter), to, duration, target));
}

Tween Tween::ToVector3(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
                       float duration, const Object* target) {
  return Launch(MakeState(std::move(getter), std::move(setter), to, duration, target));
}

Tween Tween::ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                     const Object* target) {
  return Launch(MakeState(std::move(getter), std::move(setter), to, duration, target));
}

// The lambdas hold a raw pointer to the transform, so it is also passed as the target, whose life
// token the state keeps.
Tween Tween::Scale(Transform& transform, glm::vec3 to, float duration) {
  Transform* t = &transform;
  return ToVector3([t] { return t->localScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); }, to, duration, t);
}

Tween& Tween::SetEase(Ease ease) {
  if (auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto state = state_.lock()) state->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto state = state_.lock()) {
    // Every negative count is stored as -1, so -5 and -1 mean the same.
    state->loops = loops < 0 ? -1 : loops;
    state->loopType = type;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto state = state_.lock()) state->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto state = state_.lock()) state->Kill(complete);
}

// Returns 0 when there is no world or it has no runner.
int Tween::KillTweensOf(const Object& target, bool complete) {
  World* world = World::Current();
  TweenRunner* runner = world ? world->Find<TweenRunner>() : nullptr;
  return runner ? runner->KillTweensOf(target, complete) : 0;
}

// False once the state is freed, finished or its target is gone; a tween still in its delay isn't
// treated differently here.
bool Tween::isActive() const {
  auto state = state_.lock();
  return state && !state->finished && !state->TargetGone();
}

}  // namespace engine
