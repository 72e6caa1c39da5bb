#include "game/needs/WalkToConsumable.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "game/cat/CatController.h"
#include "game/cat/CatUserInput.h"
#include "game/needs/InteractionPairing.h"

void WalkToConsumable::Start(engine::Transform& target, void (CatController::*endAction)(),
                             engine::Transform* consumed) {
  // Arrived at the thing itself, the cat puts its head over it; from a place beside it, it turns to it.
  const bool headOverIt = consumed == &target;
  engine::Ptr<CatController> cat = cat_;
  engine::Ptr<engine::AudioSource> snore = endAction == &CatController::Sleep && sleepSource_ ? *sleepSource_ : nullptr;
  engine::Ptr<engine::Transform> faced = consumed;
  engine::Coroutine walk = owner_.StartCoroutine(MoveTo(&target, [this, cat, endAction, snore, faced, headOverIt] {
    if (faced) FaceWhatItConsumes(*faced, headOverIt);
    if (cat) (cat.get()->*endAction)();
    if (snore) snore->Play();  // stopped again when the sleep is consumed
  }));
  // A walk that arrived in its first step has nothing left to hold.
  if (walk.IsRunning()) walk_ = walk;
}

void WalkToConsumable::HandBack() {
  if (userInput_) userInput_->SetEnabled(true);
}

void WalkToConsumable::StopSnoring() {
  if (sleepSource_ && *sleepSource_) (*sleepSource_)->Stop();
}

engine::Task WalkToConsumable::MoveTo(engine::Ptr<engine::Transform> target, std::function<void()> arrive) {
  if (userInput_) userInput_->SetEnabled(false);
  cat_->StopMoving();
  float t = 0;
  while (true) {
    if (!target) {  // what the cat walked to is gone: hand the cat back
      HandBack();
      interaction_.End();
      walk_ = {};
      co_return;
    }
    const glm::vec3 toTarget = target->position() - cat_->transform().position();
    if (glm::length(toTarget) <= kArrivalDistance) {
      cat_->ApplyInput(0, 0, false, false, false);
      walk_ = {};
      arrive();  // input stays off until the animation's end hands the cat back
      owner_.StartCoroutine(HandBackIfTheAnimationNeverStarts());
      co_return;
    }
    SteerTowards(toTarget);
    if (CatUserInput::IsSteering() && t > kCancelGrace) {
      interaction_.End();
      HandBack();
      walk_ = {};
      co_return;
    }
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

void WalkToConsumable::SteerTowards(const glm::vec3& toTarget) {
  const engine::Transform& cat = cat_->transform();
  const glm::vec3 flat = engine::Vec::Normalized(glm::vec3(toTarget.x, 0, toTarget.z));
  const float aside = glm::dot(cat.right(), flat);
  const bool overhead = glm::dot(flat, flat) == 0;
  if (!overhead && glm::dot(cat.forward(), flat) < kWalkWhileTurningCos) {
    // Well aside or behind: a step forward would lead away (off a table, into a U-turn).
    cat_->ApplyInput(aside < 0 ? -1.0f : 1.0f, 0, false, false, false);
    return;
  }
  // A slow walk.
  cat_->ApplyInput(glm::dot(cat.right(), engine::Vec::Normalized(toTarget)), 0.1f, false, false, false);
}

void WalkToConsumable::FaceWhatItConsumes(const engine::Transform& consumed, bool headOverIt) {
  engine::Transform& cat = cat_->transform();
  glm::vec3 flat = consumed.position() - cat.position();
  flat.y = 0;
  if (glm::length(flat) > 1e-4f) cat.SetForward(glm::normalize(flat));  // standing on it: keep the heading
  if (!headOverIt) return;
  glm::vec3 place = consumed.position() - cat.forward() * kHeadReach;
  place.y = cat.position().y;
  cat.SetPosition(place);
}

engine::Task WalkToConsumable::HandBackIfTheAnimationNeverStarts() {
  co_await engine::WaitForSeconds(kAnimationStartGrace);
  // A trigger still set is an animation that did not begin; one that began took its trigger.
  bool stuck = false;
  for (const char* trigger : {"Eat", "Drink", "Sleep"}) {
    if (!cat_->animator->GetBool(trigger)) continue;
    cat_->animator->ResetTrigger(trigger);
    stuck = true;
  }
  if (!stuck) co_return;
  HandBack();
  StopSnoring();
  interaction_.End();
}
