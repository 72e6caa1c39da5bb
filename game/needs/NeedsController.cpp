#include "game/needs/NeedsController.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchInput;

struct NeedsController::Need {
  float NeedsController::*level;
  float NeedsController::*maximum;
  float NeedsController::*step;
  float NeedsController::*interval;
  engine::Event<float, float>* changed;
  const char* deathReason;
  engine::Coroutine NeedsController::*decay;
};

const NeedsController::Need NeedsController::kFood{
    &NeedsController::currentFoodAmount,    &NeedsController::maxFoodAmount,   &NeedsController::foodDecreaseAmount,
    &NeedsController::foodDecreaseInterval, &NeedsController::onFoodAmountChanged, kHungerDeath,
    &NeedsController::foodDecay};
const NeedsController::Need NeedsController::kWater{
    &NeedsController::currentWaterAmount,    &NeedsController::maxWaterAmount,   &NeedsController::waterDecreaseAmount,
    &NeedsController::waterDecreaseInterval, &NeedsController::onWaterAmountChanged, kThirstDeath,
    &NeedsController::waterDecay};
const NeedsController::Need NeedsController::kSleep{
    &NeedsController::currentSleepAmount,    &NeedsController::maxSleepAmount,   &NeedsController::sleepDecreaseAmount,
    &NeedsController::sleepDecreaseInterval, &NeedsController::onSleepAmountChanged, kSleepDeath,
    &NeedsController::sleepDecay};

void NeedsController::Start() {
  controller = GetComponent<CatController>();
  userInput = GetComponent<CatUserInput>();
  for (const Need* need : {&kFood, &kWater, &kSleep}) this->*need->decay = StartCoroutine(Decrease(*need));
}

float& NeedsController::Level(const Need& need) { return this->*need.level; }

engine::Task NeedsController::Decrease(const Need& need) {
  float t = 0;
  while (true) {
    // At most one step per frame; what the timer holds beyond the interval is dropped.
    if (t >= this->*need.interval) {
      Level(need) = engine::Mathf::Clamp(Level(need) - this->*need.step, 0.0f, this->*need.maximum);
      need.changed->Raise(Level(need), this->*need.maximum);
      // Read again: a listener may have raised it. Only a living cat dies of it: a need
      // running out while the cat is dead gives no second reason and no second death.
      if (Level(need) == 0 && controller->IsAlive()) {
        controller->Die(need.deathReason);
        co_return;
      }
      t = 0;
    }
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

void NeedsController::RestartEndedDecay() {
  if (!controller || !controller->IsAlive()) return;
  for (const Need* need : {&kFood, &kWater, &kSleep})
    if (!(this->*need->decay).IsRunning()) this->*need->decay = StartCoroutine(Decrease(*need));
}

void NeedsController::Increase(const Need& need, float amount) {
  Level(need) = engine::Mathf::Clamp(Level(need) + amount, 0.0f, this->*need.maximum);
  need.changed->Raise(Level(need), this->*need.maximum);
}

void NeedsController::IncreaseFood(float amount) { Increase(kFood, amount); }
void NeedsController::IncreaseWater(float amount) { Increase(kWater, amount); }
void NeedsController::IncreaseSleep(float amount) { Increase(kSleep, amount); }

void NeedsController::Update() {
  RestartEndedDecay();
  if (Input::GetActionUp("Eat") || TouchInput::GetButtonUp("Attack")) {
    // Each does nothing while a walk runs, so the first to start one wins.
    ConsumeFood();
    ConsumeWater();
    Sleep();
  }
}

void NeedsController::BeginInteraction() {
  if (interacting) return;
  interacting = true;
  onCatInteract.Raise();
}

void NeedsController::EndInteraction() {
  if (!interacting) return;
  interacting = false;
  onCatInteract.Raise();
}

void NeedsController::ConsumeFood() {
  if ((!currentFood && !currentFoodBowl) || IsWalking()) return;
  BeginInteraction();
  // Both set: two walks run side by side and feedTask keeps the bowl's.
  if (currentFood) StartWalk(currentFood->transform(), &CatController::Eat, &currentFood->transform());
  if (currentFoodBowl)
    StartWalk(currentFoodBowl->transform(), &CatController::Eat, &currentFoodBowl->transform());
}

void NeedsController::ConsumeWater() {
  if ((!currentWater && !currentWaterBowl) || IsWalking()) return;
  BeginInteraction();
  // From its drinking place the cat turns to the water; water without one it drinks over.
  if (currentWater)
    StartWalk(currentWater->drinkPosition ? *currentWater->drinkPosition : currentWater->transform(),
              &CatController::Drink, &currentWater->transform());
  if (currentWaterBowl)
    StartWalk(currentWaterBowl->transform(), &CatController::Drink, &currentWaterBowl->transform());
}

void NeedsController::Sleep() {
  if (!currentBed || IsWalking()) return;
  StartWalk(currentBed->transform(), &CatController::Sleep, nullptr);
}

void NeedsController::StartWalk(engine::Transform& target, void (CatController::*endAction)(),
                                engine::Transform* consumed) {
  // Arrived at the thing itself, the cat puts its head over it; from a place beside it, it turns to it.
  const bool headOverIt = consumed == &target;
  engine::Ptr<CatController> cat = controller;
  engine::Ptr<engine::AudioSource> snore = endAction == &CatController::Sleep ? sleepSource : nullptr;
  engine::Ptr<engine::Transform> faced = consumed;
  engine::Coroutine walk = StartCoroutine(MoveToFeedTarget(&target, [this, cat, endAction, snore, faced, headOverIt] {
    if (faced) FaceWhatItConsumes(*faced, headOverIt);
    if (cat) (cat.get()->*endAction)();
    if (snore) snore->Play();  // stopped again when the sleep is consumed
  }));
  // A walk that arrived in its first step has nothing left to hold.
  if (walk.IsRunning()) feedTask = walk;
}

engine::Task NeedsController::MoveToFeedTarget(engine::Ptr<engine::Transform> target, std::function<void()> endAction) {
  if (userInput) userInput->SetEnabled(false);
  controller->currentSpeed = 0;
  float t = 0;
  while (true) {
    if (!target) {  // what the cat walked to is gone: hand the cat back
      if (userInput) userInput->SetEnabled(true);
      EndInteraction();
      feedTask = {};
      co_return;
    }
    engine::Transform& cat = controller->transform();
    const glm::vec3 toTarget = target->position() - cat.position();
    controller->attacking = controller->crouching = controller->jumping = false;
    if (glm::length(toTarget) <= kArrivalDistance) {
      controller->xInput = controller->yInput = 0;
      feedTask = {};
      endAction();  // input stays off until Consume
      StartCoroutine(HandBackIfTheAnimationNeverStarts());
      co_return;
    }
    SteerTowards(toTarget);
    if (CatUserInput::IsSteering() && t > kCancelGrace) {
      EndInteraction();
      if (userInput) userInput->SetEnabled(true);
      feedTask = {};
      co_return;
    }
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

void NeedsController::SteerTowards(const glm::vec3& toTarget) {
  const engine::Transform& cat = controller->transform();
  const glm::vec3 flat = engine::Vec::Normalized(glm::vec3(toTarget.x, 0, toTarget.z));
  const float aside = glm::dot(cat.right(), flat);
  const bool overhead = glm::dot(flat, flat) == 0;
  if (!overhead && glm::dot(cat.forward(), flat) < kWalkWhileTurningCos) {
    // Well aside or behind: a step forward would lead away (off a table, into a U-turn).
    controller->yInput = 0;
    controller->xInput = aside < 0 ? -1.0f : 1.0f;
    return;
  }
  controller->yInput = 0.1f;  // a slow walk
  controller->xInput = glm::dot(cat.right(), engine::Vec::Normalized(toTarget));
}

void NeedsController::FaceWhatItConsumes(const engine::Transform& consumed, bool headOverIt) {
  engine::Transform& cat = controller->transform();
  glm::vec3 flat = consumed.position() - cat.position();
  flat.y = 0;
  if (glm::length(flat) > 1e-4f) cat.SetForward(glm::normalize(flat));  // standing on it: keep the heading
  if (!headOverIt) return;
  glm::vec3 place = consumed.position() - cat.forward() * kHeadReach;
  place.y = cat.position().y;
  cat.SetPosition(place);
}

engine::Task NeedsController::HandBackIfTheAnimationNeverStarts() {
  co_await engine::WaitForSeconds(kAnimationStartGrace);
  // A trigger still set is an animation that did not begin; one that began took its trigger.
  bool stuck = false;
  for (const char* trigger : {"Eat", "Drink", "Sleep"}) {
    if (!controller->animator->GetBool(trigger)) continue;
    controller->animator->ResetTrigger(trigger);
    stuck = true;
  }
  if (!stuck) co_return;
  if (userInput) userInput->SetEnabled(true);
  if (sleepSource) sleepSource->Stop();
  EndInteraction();
}

void NeedsController::PayAtBowl(PaidInteractable& bowl, const Need& need, float amount, engine::Event<>& consumed) {
  if (!bowl.TryPay()) {  // nothing paid, nothing changes
    onCatCannotPay.Raise();
    EndInteraction();
    return;
  }
  Increase(need, amount);
  EndInteraction();
  consumed.Raise();
}

void NeedsController::Consume() {
  if (userInput) userInput->SetEnabled(true);
  if (currentFood) {
    IncreaseFood(currentFood->feedAmount);
    currentFood->gameObject().world()->Destroy(&currentFood->gameObject());
    currentFood = nullptr;
    EndInteraction();
    onCatConsumedFood.Raise();
  } else if (currentFoodBowl) {
    PayAtBowl(*currentFoodBowl, kFood, currentFoodBowl->feedAmount, onCatConsumedFood);
  } else if (currentWater) {
    IncreaseWater(currentWater->thristAmount);
    currentWater = nullptr;  // drinking here again takes a fresh entry
    EndInteraction();
    onCatConsumedWater.Raise();
  } else if (currentWaterBowl) {
    PayAtBowl(*currentWaterBowl, kWater, currentWaterBowl->thristAmount, onCatConsumedWater);
  } else if (currentBed) {
    IncreaseSleep(maxSleepAmount);
    onCatSlept.Raise();
    if (sleepSource) sleepSource->Stop();
  } else {
    EndInteraction();  // what the cat walked to went meanwhile
  }
}

