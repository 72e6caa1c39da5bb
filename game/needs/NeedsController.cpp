/*
 * Runs the cat's food, water and sleep levels down on timers, kills it when one reaches zero, and
 * raises them again when it eats, drinks or sleeps. Start launches one Decrease coroutine per
 * need. The consumables' triggers fill and clear the current slots; on the eat input Update starts
 * a walk to what they hold, and Consume later applies the effect of whichever slot is set by then.
 * Listeners learn of each level change through the need's event, which carries the level and its
 * maximum.
 */
#include "game/needs/NeedsController.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchInput;

// Describes one need by pointers to members, so the same code serves all three. The descriptors
// are shared, while the levels, timings and coroutines they point to belong to each controller;
// the event is a plain pointer, so it is shared too.
struct NeedsController::Need {
  float NeedsController::*level;
  float NeedsController::*maximum;
  float NeedsController::*step;
  float NeedsController::*interval;
  engine::Event<float, float>* changed;
  const char* deathReason;
  engine::Coroutine NeedsController::*decay;
};

const NeedsController::Need NeedsController::kFood{&NeedsController::currentFoodAmount,
                                                   &NeedsController::maxFoodAmount,
                                                   &NeedsController::foodDecreaseAmount,
                                                   &NeedsController::foodDecreaseInterval,
                                                   &NeedsController::onFoodAmountChanged,
                                                   kHungerDeath,
                                                   &NeedsController::foodDecay};
const NeedsController::Need NeedsController::kWater{&NeedsController::currentWaterAmount,
                                                    &NeedsController::maxWaterAmount,
                                                    &NeedsController::waterDecreaseAmount,
                                                    &NeedsController::waterDecreaseInterval,
                                                    &NeedsController::onWaterAmountChanged,
                                                    kThirstDeath,
                                                    &NeedsController::waterDecay};
const NeedsController::Need NeedsController::kSleep{&NeedsController::currentSleepAmount,
                                                    &NeedsController::maxSleepAmount,
                                                    &NeedsController::sleepDecreaseAmount,
                                                    &NeedsController::sleepDecreaseInterval,
                                                    &NeedsController::onSleepAmountChanged,
                                                    kSleepDeath,
                                                    &NeedsController::sleepDecay};

// The controller is looked up first because the walk is given it and each decay asks it whether
// the cat is alive.
void NeedsController::Start() {
  controller = GetComponent<CatController>();
  walk.Attach(controller.get(), GetComponent<CatUserInput>(), sleepSource);
  for (const Need* need : {&kFood, &kWater, &kSleep}) this->*need->decay = StartCoroutine(Decrease(*need));
}

float& NeedsController::Level(const Need& need) { return this->*need.level; }

// The coroutine holds its need by reference across frames, so it must be given a lasting
// descriptor such as kFood, not a temporary. With an interval of 1 and frames of 0.4 seconds the
// timer reads 0.4, 0.8, 1.2, then a step is taken and the extra 0.2 is lost.
engine::Task NeedsController::Decrease(const Need& need) {
  float t = 0;
  while (true) {
    // At most one step per frame; what the timer holds beyond the interval is dropped.
    if (t >= this->*need.interval) {
      // Clamping makes the test against exactly zero below reliable: a level of 5 less a step of 7
      // becomes 0, not -2.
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

// A decay that killed the cat has returned, so its need would stay frozen after a revive. Called
// each frame, this gives it a new coroutine with a zero timer, and leaves the ones still running
// alone.
void NeedsController::RestartEndedDecay() {
  if (!controller || !controller->IsAlive()) return;
  for (const Need* need : {&kFood, &kWater, &kSleep})
    if (!(this->*need->decay).IsRunning()) this->*need->decay = StartCoroutine(Decrease(*need));
}

// The event is raised even when the level was already full, so a listener cannot take it as proof
// of a change.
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

void NeedsController::ConsumeFood() {
  if ((!currentFood && !currentFoodBowl) || IsWalking()) return;
  // Begun only after the guards, so a refused attempt announces nothing; the matching End comes
  // from Consume.
  interaction.Begin();
  // Both set: two walks run side by side and the bowl's is the one kept.
  if (currentFood) walk.Start(currentFood->transform(), &CatController::Eat, &currentFood->transform());
  if (currentFoodBowl) walk.Start(currentFoodBowl->transform(), &CatController::Eat, &currentFoodBowl->transform());
}

void NeedsController::ConsumeWater() {
  if ((!currentWater && !currentWaterBowl) || IsWalking()) return;
  interaction.Begin();
  // From its drinking place the cat turns to the water; water without one it drinks over.
  if (currentWater)
    walk.Start(currentWater->drinkPosition ? *currentWater->drinkPosition : currentWater->transform(),
               &CatController::Drink, &currentWater->transform());
  if (currentWaterBowl)
    walk.Start(currentWaterBowl->transform(), &CatController::Drink, &currentWaterBowl->transform());
}

void NeedsController::Sleep() {
  // Sleeping begins no interaction, so the paired event stays silent; should the bed be gone by
  // Consume, End there does nothing if none was begun.
  if (!currentBed || IsWalking()) return;
  walk.Start(currentBed->transform(), &CatController::Sleep, nullptr);
}

// Payment comes first, so a refusal leaves the level as it was. Both outcomes end the interaction,
// and consumed is raised only after a paid meal or drink.
void NeedsController::PayAtBowl(PaidInteractable& bowl, const Need& need, float amount, engine::Event<>& consumed) {
  if (!bowl.TryPay()) {  // nothing paid, nothing changes
    onCatCannotPay.Raise();
    interaction.End();
    return;
  }
  Increase(need, amount);
  interaction.End();
  consumed.Raise();
}

// Applies one slot per call, the first one set in the order below, whatever the walk was started
// for. With loose food and a paid bowl both in reach, the loose food is eaten and nothing is paid.
void NeedsController::Consume() {
  walk.HandBack();
  if (currentFood) {
    IncreaseFood(currentFood->feedAmount);
    // The feed amount has to be read before this. Destroying the food also raises its place-freed
    // event, which starts the food manager's refill delay.
    currentFood->gameObject().world()->Destroy(&currentFood->gameObject());
    currentFood = nullptr;
    interaction.End();
    onCatConsumedFood.Raise();
  } else if (currentFoodBowl) {
    // The bowl's slot is kept, so the cat can buy again without leaving the trigger.
    PayAtBowl(*currentFoodBowl, kFood, currentFoodBowl->feedAmount, onCatConsumedFood);
  } else if (currentWater) {
    IncreaseWater(currentWater->thirstAmount);
    currentWater = nullptr;  // drinking here again takes a fresh entry
    interaction.End();
    onCatConsumedWater.Raise();
  } else if (currentWaterBowl) {
    PayAtBowl(*currentWaterBowl, kWater, currentWaterBowl->thirstAmount, onCatConsumedWater);
  } else if (currentBed) {
    // Adding the whole maximum fills the need from any level, since Increase clamps: 30 plus 100
    // becomes 100 when the maximum is 100.
    IncreaseSleep(maxSleepAmount);
    onCatSlept.Raise();
    walk.StopSnoring();
  } else {
    interaction.End();  // what the cat walked to went meanwhile
  }
}
