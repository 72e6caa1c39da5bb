#pragma once
// The goat in its pen. The player's cat entering its trigger volume starts a chase over the
// navigation mesh (one at a time): within 2 units the goat butts the cat dead, whatever its
// health, and stands there until that cat is revived; then it walks home. If the mesh no
// longer reaches the cat, the goat gives up, walks home, and `escaped` stays true for good;
// a chase that starts on the way home ends the walk. Back home, it chases anew a cat that
// stays within its volume once the mesh reaches that cat.
// Its navigation agent moves and turns it.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/cat/CatController.h"

class GoatAI : public engine::Component {
 public:
  static constexpr float kKillDistance = 2;
  static constexpr float kHomeDistance = 1;
  static constexpr const char* kDeathReason = "Caught by the goat";

  bool escaped = false;
  engine::Ptr<CatController> catController;
  engine::Ptr<engine::NavMeshAgent> agent;
  engine::Ptr<engine::Animator> animator;
  engine::NavMeshPath path;
  glm::vec3 initialPosition{0.0f};

  // Whether a chase is under way.
  bool IsChasing() const { return chase.IsRunning(); }
  // Whether the agent finds a complete path to the chased cat.
  bool IsOnNavmesh();
  // Within 1 unit of the chased cat, or of home when no cat is chased.
  bool IsReached() const;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void StartChase(CatController* cat);
  engine::Task ProcessAI();
  // After a kill: walks home once the cat it caught is revived.
  engine::Task GoHomeOnRevive(engine::Ptr<CatController> caught, int revivals);
  engine::Task ReturnToInitialPosition();
  // Feeds the agent's walk towards goal to the animator.
  void AnimateWalkTowards(const glm::vec3& goal);
  void StandStill();

  engine::Coroutine chase;
  engine::Coroutine walkHome;
  engine::Coroutine waitForRevive;
};
