#pragma once
// The player cat's three needs (food, water, sleep). Each falls by a step at a fixed
// interval of game time; one that reaches 0 kills the cat of it. The cat eats, drinks and
// sleeps at whatever consumable it stands at: the action key makes it walk onto the
// consumable by itself and play the matching animation, whose end applies the consumable
// (Consume). Every level change is broadcast.
#include <functional>
#include <string>

#include "game/cat/CatController.h"
#include "game/cat/CatUserInput.h"
#include "game/needs/Bed.h"
#include "game/needs/Food.h"
#include "game/needs/FoodBowl.h"
#include "game/needs/Water.h"
#include "game/needs/WaterBowl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"

class NeedsController : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("sleepSource", &NeedsController::sleepSource)("maxFoodAmount", &NeedsController::maxFoodAmount)(
        "maxWaterAmount", &NeedsController::maxWaterAmount)("maxSleepAmount", &NeedsController::maxSleepAmount)(
        "foodDecreaseAmount", &NeedsController::foodDecreaseAmount)(
        "waterDecreaseAmount", &NeedsController::waterDecreaseAmount)(
        "sleepDecreaseAmount", &NeedsController::sleepDecreaseAmount)(
        "foodDecreaseInterval", &NeedsController::foodDecreaseInterval)(
        "waterDecreaseInterval", &NeedsController::waterDecreaseInterval)(
        "sleepDecreaseInterval", &NeedsController::sleepDecreaseInterval);
  }

  static inline engine::Event<> onCatInteract;
  static inline engine::Event<> onCatConsumedFood;
  static inline engine::Event<> onCatConsumedWater;
  static inline engine::Event<> onCatSlept;
  // A paid bowl was not paid for: the cat has too little money.
  static inline engine::Event<> onCatCannotPay;
  // (level after the change, the need's maximum)
  static inline engine::Event<float, float> onFoodAmountChanged;
  static inline engine::Event<float, float> onWaterAmountChanged;
  static inline engine::Event<float, float> onSleepAmountChanged;

  // The three death reasons, one per need.
  static constexpr const char* kHungerDeath = "Died from hunger";
  static constexpr const char* kThirstDeath = "Died from thirst";
  static constexpr const char* kSleepDeath = "Died from lack of sleep";
  // How close the cat must come to what it walks to, and how long a walk ignores steering.
  static constexpr float kArrivalDistance = 0.5f;
  // The walk to a consumable turns on the spot while it lies more than 45 degrees aside.
  static constexpr float kWalkWhileTurningCos = 0.7071f;
  static constexpr float kCancelGrace = 1.0f;
  // How long an arrived cat's eat, drink or sleep animation may take to begin.
  static constexpr float kAnimationStartGrace = 0.5f;
  // How far ahead of the cat's feet its head is, over what it eats or drinks.
  static constexpr float kHeadReach = 0.3f;

  engine::Ptr<engine::AudioSource> sleepSource;
  float maxFoodAmount = 100;
  float maxWaterAmount = 100;
  float maxSleepAmount = 100;
  float foodDecreaseAmount = 1;
  float waterDecreaseAmount = 1;
  float sleepDecreaseAmount = 1;
  float foodDecreaseInterval = 0.5f;
  float waterDecreaseInterval = 0.5f;
  float sleepDecreaseInterval = 0.5f;

  // Plain stores: no clamping, no event (the saved levels are written through them).
  float CurrentFoodAmount() const { return currentFoodAmount; }
  float CurrentWaterAmount() const { return currentWaterAmount; }
  float CurrentSleepAmount() const { return currentSleepAmount; }
  void SetCurrentFoodAmount(float value) { currentFoodAmount = value; }
  void SetCurrentWaterAmount(float value) { currentWaterAmount = value; }
  void SetCurrentSleepAmount(float value) { currentSleepAmount = value; }

  // Add, clamp to [0, maximum], announce. Never kill: a need brought to 0 here kills at its next step.
  void IncreaseFood(float amount);
  void IncreaseWater(float amount);
  void IncreaseSleep(float amount);

  // Registration slots, set by the consumables as the cat comes and goes.
  void SetCurrentFood(Food* food) { currentFood = food; }
  void SetCurrentFoodBowl(FoodBowl* foodBowl) { currentFoodBowl = foodBowl; }
  void SetCurrentWater(Water* water) { currentWater = water; }
  void SetCurrentWaterBowl(WaterBowl* waterBowl) { currentWaterBowl = waterBowl; }
  void SetCurrentBed(Bed* bed) { currentBed = bed; }
  Food* CurrentFood() const { return currentFood.get(); }
  FoodBowl* CurrentFoodBowl() const { return currentFoodBowl.get(); }
  Water* CurrentWater() const { return currentWater.get(); }
  Bed* CurrentBed() const { return currentBed.get(); }

  // Whether a walk to a consumable is under way.
  bool IsWalking() const { return feedTask.IsRunning(); }
  // Applies the first registered consumable (food, food bowl, water, water bowl, bed);
  // called when the eat, drink or sleep animation ends.
  void Consume();

  void Start() override;
  void Update() override;

 private:
  struct Need;
  static const Need kFood, kWater, kSleep;

  float& Level(const Need& need);
  void Increase(const Need& need, float amount);
  // The decay task of one need (food, water or sleep).
  engine::Task Decrease(const Need& need);
  // A revived cat's needs fall again: any decay that ended at the death starts over.
  void RestartEndedDecay();

  void ConsumeFood();
  void ConsumeWater();
  void Sleep();
  // Starts a walk and keeps it in feedTask while it runs. On arrival the cat turns to what
  // it consumes (if given) and, when it walked to that thing itself, steps so that its head
  // is over it.
  void StartWalk(engine::Transform& target, void (CatController::*endAction)(), engine::Transform* consumed);
  void FaceWhatItConsumes(const engine::Transform& consumed, bool headOverIt);
  // Writes the walk's turn and forward input for one frame towards `toTarget` (cat to target).
  void SteerTowards(const glm::vec3& toTarget);
  engine::Task MoveToFeedTarget(engine::Ptr<engine::Transform> target, std::function<void()> endAction);
  // An animation that cannot begin (the cat is in the air, say) would never call Consume:
  // then the cat is handed back to the player as after a cancel.
  engine::Task HandBackIfTheAnimationNeverStarts();
  void PayAtBowl(PaidInteractable& bowl, const Need& need, float amount, engine::Event<>& consumed);
  // onCatInteract comes in pairs, so the camera that swaps on it always swaps back: one
  // when an interaction begins, one when it ends, whether it consumed something or not.
  void BeginInteraction();
  void EndInteraction();

  float currentFoodAmount = 0;
  float currentWaterAmount = 0;
  float currentSleepAmount = 0;
  engine::Ptr<Food> currentFood;
  engine::Ptr<FoodBowl> currentFoodBowl;
  engine::Ptr<Water> currentWater;
  engine::Ptr<WaterBowl> currentWaterBowl;
  engine::Ptr<Bed> currentBed;
  engine::Coroutine feedTask;
  engine::Ptr<CatController> controller;
  engine::Ptr<CatUserInput> userInput;
  engine::Coroutine foodDecay, waterDecay, sleepDecay;
  bool interacting = false;  // between BeginInteraction and EndInteraction
};
