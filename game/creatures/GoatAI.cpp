#include "game/creatures/GoatAI.h"

#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

void GoatAI::Start() {
  initialPosition = transform().position();
  agent = GetComponent<engine::NavMeshAgent>();
  animator = GetComponent<engine::Animator>();
}

void GoatAI::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // One chase at a time: a second one would clear catController under the first.
  if (IsChasing()) return;
  StartChase(other.gameObject().GetComponent<CatController>());
}

void GoatAI::OnTriggerStay(engine::Collider& other) {
  // A cat that stays in reach (revived where it fell, come down from the bale) is chased
  // anew once the goat is back home and the cat can be reached again.
  if (IsChasing() || walkHome.IsRunning() || waitForRevive.IsRunning() || !other.gameObject().CompareTag("Player"))
    return;
  auto* cat = other.gameObject().GetComponent<CatController>();
  if (!cat || !cat->IsAlive() || !IsReached()) return;
  if (agent->CalculatePath(cat->transform().position(), path) && path.status == engine::NavMeshPathStatus::PathComplete)
    StartChase(cat);
}

void GoatAI::StartChase(CatController* cat) {
  if (!cat) return;
  catController = cat;
  // One task steers the goat: the walk home would go on pulling it home, and on after a kill.
  StopCoroutine(walkHome);
  StopCoroutine(waitForRevive);
  chase = StartCoroutine(ProcessAI());
}

bool GoatAI::IsOnNavmesh() {
  return catController && agent->CalculatePath(catController->transform().position(), path) &&
         path.status == engine::NavMeshPathStatus::PathComplete;
}

bool GoatAI::IsReached() const {
  const glm::vec3 goal = catController ? catController->transform().position() : initialPosition;
  return engine::Vec::Distance(transform().position(), goal) < kHomeDistance;
}

engine::Task GoatAI::ProcessAI() {
  while (true) {
    if (!IsOnNavmesh()) {
      catController = nullptr;
      walkHome = StartCoroutine(ReturnToInitialPosition());
      escaped = true;
      co_return;
    }
    const glm::vec3 cat = catController->transform().position();
    if (engine::Vec::Distance(transform().position(), cat) < kKillDistance) {
      animator->SetTrigger("Attack");
      catController->Die(kDeathReason);  // one already dead keeps its reason
      waitForRevive = StartCoroutine(GoHomeOnRevive(catController, catController->Revivals()));
      catController = nullptr;
      agent->ResetPath();
      StandStill();
      co_return;
    }
    // The reachability test has just planned the way there, from where the goat stands.
    agent->SetPath(cat, path);
    AnimateWalkTowards(cat);
    co_await engine::NextFrame();
  }
}

engine::Task GoatAI::GoHomeOnRevive(engine::Ptr<CatController> caught, int revivals) {
  while (caught && caught->Revivals() == revivals) co_await engine::NextFrame();
  // The chase it won is over: it does not stand over the revived cat and butt it again.
  if (caught) walkHome = StartCoroutine(ReturnToInitialPosition());
}

engine::Task GoatAI::ReturnToInitialPosition() {
  while (!IsReached()) {
    // Home does not move: the way planned once holds (the agent plans again if pushed off it).
    if (!agent->hasPath() || agent->destination() != initialPosition) agent->SetDestination(initialPosition);
    AnimateWalkTowards(initialPosition);
    co_await engine::NextFrame();
  }
  StandStill();
}

void GoatAI::AnimateWalkTowards(const glm::vec3& goal) {
  const glm::vec3 direction = engine::Vec::Normalized(goal - transform().position());
  animator->SetFloat("WalkY", glm::length(agent->velocity()));
  animator->SetFloat("WalkX", glm::dot(transform().right(), direction));
}

void GoatAI::StandStill() {
  animator->SetFloat("WalkY", 0);
  animator->SetFloat("WalkX", 0);
}
