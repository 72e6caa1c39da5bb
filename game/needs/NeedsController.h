#pragma once
// The player cat's three needs (food, water, sleep). Each falls by a step at a fixed
// interval of game time; one that reaches 0 kills the cat of it. The cat eats, drinks and
// sleeps at whatever consumable it stands at (the consumables register themselves in its
// slots): the action key hands the cat to WalkToConsumable, which walks it there and plays
// the matching animation, whose end applies the consumable (Consume; a paid bowl is paid
// for first). Every level change is broadcast; each interaction is announced in pairs
// (InteractionPairing).
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "game/cat/CatController.h"
#include "game/cat/CatUserInput.h"
#include "game/needs/Bed.h"
#include "game/needs/Food.h"
#include "game/needs/FoodBowl.h"
#include "game/needs/InteractionPairing.h"
#include "game/needs/WalkToConsumable.h"
#include "game/needs/Water.h"
#include "game/needs/WaterBowl.h"

class NeedsController : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("sleepSource", &NeedsController::sleepSource)("maxFoodAmount", &NeedsController::maxFoodAmount)(
        "maxWaterAmount", &NeedsController::maxWaterAmount)("maxSleepAmount", &NeedsController::maxSleepAmount)(
        "foodDecreaseAmount", &NeedsController::foodDecreaseAmount)("waterDecreaseAmount",
                                                                    &NeedsController::waterDecreaseAmount)(
        "sleepDecreaseAmount", &NeedsController::sleepDecreaseAmount)("foodDecreaseInterval",
                                                                      &NeedsController::foodDecreaseInterval)(
        "waterDecreaseInterval", &NeedsController::waterDecreaseInterval)("sleepDecreaseInterval",
                                                                          &NeedsController::sleepDecreaseInterval);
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
  bool IsWalking() const { return walk.IsWalking(); }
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
  void PayAtBowl(PaidInteractable& bowl, const Need& need, float amount, engine::Event<>& consumed);

  float currentFoodAmount = 0;
  float currentWaterAmount = 0;
  float currentSleepAmount = 0;
  engine::Ptr<Food> currentFood;
  engine::Ptr<FoodBowl> currentFoodBowl;
  engine::Ptr<Water> currentWater;
  engine::Ptr<WaterBowl> currentWaterBowl;
  engine::Ptr<Bed> currentBed;
  engine::Ptr<CatController> controller;
  engine::Coroutine foodDecay, waterDecay, sleepDecay;
  InteractionPairing interaction{onCatInteract};
  WalkToConsumable walk{*this, interaction};
};
