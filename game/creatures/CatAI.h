#pragma once
// The rival cat's driver: instead of the player's input it feeds the cat's own controller
// steering every frame, so that the rival walks, turns and strikes by the player's rules.
// It closes in face to face (turning on the spot, slowing as it nears), strikes once within
// reach and then stands still for a moment: the player's window to strike back.
// The player's cat entering its volume starts the fight (at most one at a time), which goes
// on, wherever the player goes, until the navigation mesh no longer reaches the player;
// then the rival stands still with zero input. Its navigation agent only plans.
#include "engine/core/Coroutine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/cat/CatController.h"
#include "game/targets/DamageableTarget.h"

class CatAI : public DamageableTarget {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DamageableTarget::DeclareFields(f);
  }

  // It strikes from a little nearer than a cat's reach (1), so that the player standing
  // where it struck from can strike back.
  static constexpr float kAttackDistance = 0.8f;
  // After each strike it stands still this long (seconds) before it moves or strikes again.
  static constexpr float kStrikeRecovery = 0.8f;
  // It walks only while facing within this of its way (the cosine); else it turns on the spot.
  static constexpr float kWalkWhileTurning = 0.7f;
  static constexpr float kSlowDownDistance = 2.5f;
  static constexpr const char* kBeatenByThePlayer = "Beaten by the player";

  engine::Ptr<engine::NavMeshAgent> agent;
  engine::Ptr<DamageableTarget> player;  // the Player of the cat being fought; none between fights
  engine::NavMeshPath path;
  engine::Coroutine process;
  engine::Ptr<CatController> controller;

  // The player's strikes: the rival's own controller takes them.
  void ReceiveDamage(int damage) override;
  // Whether the agent finds a complete path to the player.
  bool IsOnNavmesh();

  void Start() override;
  void Dismiss() { SetEnabled(false); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  struct FightInput {
    float x, y;
    bool attack;
  };
  engine::Task ProcessAI();
  // This frame's steering towards the player at `goal`, along the agent's plan.
  FightInput NextInput(const glm::vec3& goal);
  CatController* PlayersController() const;
  double holdUntil = 0;  // game time until which it stands still after a strike
  engine::Connection driversDismissed;
};
