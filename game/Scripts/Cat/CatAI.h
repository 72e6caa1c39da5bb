#pragma once
// The rival cat's driver: instead of the player's input it feeds the cat's own controller
// steering every frame, so that the rival walks, turns and strikes by the player's rules.
// The player's cat entering its volume starts the fight (at most one at a time), which goes
// on, wherever the player goes, until the navigation mesh no longer reaches the player;
// then the rival stands still with zero input. Its navigation agent only plans.
#include "Scripts/Cat/CatController.h"
#include "Scripts/DamagableTarget.h"
#include "engine/core/Coroutine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"

class CatAI : public DamagableTarget {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DamagableTarget::DeclareFields(f);
  }

  static constexpr float kAttackDistance = 1;
  static constexpr const char* kDeathReason = "Beaten by the rival cat";

  engine::Ptr<engine::NavMeshAgent> agent;
  engine::Ptr<DamagableTarget> player;  // the Player of the cat being fought; none between fights
  engine::NavMeshPath path;
  engine::Coroutine process;
  engine::Ptr<CatController> controller;

  // The player's strikes: the rival's own controller takes them.
  void RecieveDamage(int damage) override;
  // Whether the agent finds a complete path to the player.
  bool IsOnNavmesh();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Task ProcessAI();
  CatController* PlayersController() const;
  // The HUD is told before a blow that would kill the player can land.
  void WarnOfFatalBlow(bool attacking);

  bool fatalBlowAnnounced = false;
};
