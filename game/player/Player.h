#pragma once
// Makes the cat the player's: restores the saved need levels when the cat is created and
// saves them when it goes away, passes the blows of rival creatures on to the cat, and brings
// it back to life (the death panel's revive).
// The player carries no interaction volume of its own.
#include "game/cat/CatController.h"
#include "game/needs/NeedsController.h"
#include "game/targets/DamageableTarget.h"
#include "game/world/DayNightManager.h"

class UserDataService;

class Player : public DamageableTarget {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("controller", &Player::controller).Required("needs", &Player::needs);
  }

  // What a blow passed on kills the cat of: only the rival cat strikes the player.
  static constexpr const char* kBeatenByTheRival = "Beaten by the rival cat";
  // More than any need holds: filling tops each up to its maximum.
  static constexpr float kFill = 9999;

  engine::Ptr<CatController> controller;
  engine::Ptr<NeedsController> needs;

  static void DeclareDependencies(engine::DependencyList& d);

  // The scene's clock, when it has one: the day runs faster while the player's cat sleeps.
  DayNightManager* dayClock() const { return dayClock_.get(); }
  void UseDayClock(DayNightManager* clock) { dayClock_ = clock; }

  // Plain stores of the three levels, then the three amount events.
  void SetupNeeds(float food, float water, float sleep);
  void ReceiveDamage(int damage) override;
  // Alive again at full health, every need filled.
  void Revive();
  // Tops up food, sleep and water, in that order, each announcing its new level.
  void FillNeeds();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override {}
  void OnTriggerEnter(engine::Collider&) override {}
  void OnTriggerStay(engine::Collider&) override {}
  void OnTriggerExit(engine::Collider&) override {}

 private:
  // Sets the needs from the save's record, mended into their ranges, once injected.
  void LoadSavedNeeds();
  // The three levels into the record (before every save of the service).
  void WriteNeeds();

  UserDataService* userData_ = nullptr;
  engine::Connection saving_;
  engine::Ptr<DayNightManager> dayClock_;
};
