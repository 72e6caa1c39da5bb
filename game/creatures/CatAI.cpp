#include "game/creatures/CatAI.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "game/player/Player.h"

void CatAI::Start() {
  DamageableTarget::Start();
  controller = GetComponent<CatController>();
  // Nothing switches it back on; its fight goes on regardless (only its object's end stops it).
  if (controller) driversDismissed = controller->onDriversDismissed.Connect(this, &CatAI::Dismiss);
  agent = GetComponent<engine::NavMeshAgent>();
  agent->updatePosition = false;
  agent->updateRotation = false;
}

void CatAI::ReceiveDamage(int damage) { controller->ReceiveDamage(static_cast<float>(damage), kBeatenByThePlayer); }

CatController* CatAI::PlayersController() const {
  return player ? player->gameObject().GetComponent<CatController>() : nullptr;
}

void CatAI::OnTriggerEnter(engine::Collider& other) {
  DamageableTarget::OnTriggerEnter(other);
  if (!IsPlayer(other)) return;
  if (!player) {
    player = other.gameObject().GetComponent<Player>();
    if (!player) return;
    controller->SetCurrentTarget(player.get());
  }
  // On every entry, not only the first of a fight: leaving cleared it, and a player who
  // comes back must be able to strike again.
  if (CatController* theirs = PlayersController()) theirs->SetCurrentTarget(this);
  // A fight already under way is not started twice.
  if (!process.IsRunning()) process = StartCoroutine(ProcessAI());
}

void CatAI::OnTriggerExit(engine::Collider& other) {
  DamageableTarget::OnTriggerExit(other);
  if (!IsPlayer(other) || !player) return;
  // The fight goes on; only the player loses the rival as a target.
  if (CatController* theirs = PlayersController()) theirs->SetCurrentTarget(nullptr);
}

bool CatAI::IsOnNavmesh() {
  return player && agent->CalculatePath(player->transform().position(), path) &&
         path.status == engine::NavMeshPathStatus::PathComplete;
}

engine::Task CatAI::ProcessAI() {
  while (true) {
    if (!IsOnNavmesh()) {
      controller->ApplyInput(0, 0, false, false, false);
      player = nullptr;
      process = {};
      co_return;
    }
    const glm::vec3 goal = player->transform().position();
    // The body moves by the controller, not by the agent: the plan starts where it stands.
    agent->SetDestinationFrom(transform().position(), goal, &path);
    const FightInput input = NextInput(goal);
    controller->ApplyInput(input.x, input.y, false, false, input.attack);
    co_await engine::EndOfFrame();
  }
}

CatAI::FightInput CatAI::NextInput(const glm::vec3& goal) {
  const float distance = engine::Vec::Distance(transform().position(), goal);
  const double now = engine::Time::time();
  // While it strikes and for a moment after, the rival stands still where it is: the
  // player's moment to strike back.
  if (controller->IsStriking() || now < holdUntil) return {0, 0, false};
  if (distance < kAttackDistance) {
    holdUntil = now + kStrikeRecovery;
    return {0, 0, true};
  }
  const glm::vec3 direction = engine::Vec::Normalized(agent->steeringTarget() - transform().position());
  const float x = glm::dot(transform().right(), direction);
  // Turns on the spot towards where it goes rather than circling at full speed, and slows
  // down as it closes in, so that it ends up face to face within reach.
  const bool facing = glm::dot(transform().forward(), direction) > kWalkWhileTurning;
  const float closing = engine::Mathf::Clamp((distance - kAttackDistance * 0.5f) / kSlowDownDistance, 0.3f, 1.0f);
  const float y = facing ? glm::length(agent->desiredVelocity()) * closing : 0.0f;
  return {x, y, false};
}
