#include "game/quests/QuestNavigator.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavMesh.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTrigger.h"
#include "game/traffic/StreetAreas.h"

namespace {

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void QuestNavigator::DeclareDependencies(engine::DependencyList& d) { d.Optional(&QuestNavigator::quests_); }

void QuestNavigator::Start() {
  agent = gameObject().GetComponent<engine::NavMeshAgent>();
  if (agent) {
    agent->SetAreaCost(StreetAreas::kRoad, roadCost);
    agent->SetAreaCost(StreetAreas::kCrossing, crossingCost);
  }
  // Held for the navigator's whole life: the hidden pointer still hears both events.
  if (quests_) {
    questEvents_.Connect(quests_->onQuestActivated, this, &QuestNavigator::Activate);
    quests_->ConnectEach(questEvents_, &QuestTrigger::onQuestComplete, this, &QuestNavigator::Deactivate);
  }
  gameObject().SetActive(false);
}

void QuestNavigator::Activate(QuestTrigger* quest) {
  currentQuest = quest;
  gameObject().SetActive(true);
  if (!quest) return;
  if (agent) {
    agent->updatePosition = false;
    agent->updateRotation = false;
  }
  Plan();
}

void QuestNavigator::Plan() {
  path.Clear();
  pathIndex = 1;
  const glm::vec3 cat = CatPosition();
  plannedGoal = currentQuest->NavigationGoal(cat);
  // No route leaves the path empty: the arrow then aims straight at the goal.
  if (!agent) return;
  agent->CalculatePath(plannedGoal, path);
  if (path.status == engine::NavMeshPathStatus::PathComplete || !gameObject().world()) return;
  // A route from up on a roof keeps to the roof and ends at its edge: the way on is down
  // to the street and along it, so take the route from the street below when it ends nearer.
  const engine::NavMesh& mesh = gameObject().world()->Get<engine::NavMesh>();
  glm::vec3 street;
  engine::NavMeshPath fromStreet;
  if (!mesh.NearestOnMainland(cat, street) || !mesh.CalculatePath(street, plannedGoal, fromStreet, agent->areaCosts()))
    return;
  if (path.corners.empty() ||
      FlatDistance(fromStreet.corners.back(), plannedGoal) < FlatDistance(path.corners.back(), plannedGoal) - kNearer)
    path = fromStreet;
}

void QuestNavigator::Deactivate() { gameObject().SetActive(false); }

glm::vec3 QuestNavigator::CatPosition() const { return transform().root()->position(); }

bool QuestNavigator::Reached(const glm::vec3& cat, const glm::vec3& corner) const {
  // Over the ground plane: a corner above or below the cat is reached standing under it.
  const glm::vec2 offset{cat.x - corner.x, cat.z - corner.z};
  return glm::length(offset) < (agent ? agent->stoppingDistance : 0.0f);
}

glm::vec3 QuestNavigator::AimPoint() const {
  const auto corners = static_cast<std::int32_t>(path.corners.size());
  if (pathIndex < corners - 1) return path.corners[static_cast<std::size_t>(pathIndex)];
  return currentQuest ? plannedGoal : CatPosition();
}

void QuestNavigator::Update() {
  // A quest skipped or taken down raises no completion: the pointer must not outlive it.
  if (!currentQuest || !currentQuest->setUp) {
    Deactivate();
    return;
  }
  // A goal that moved on (a roof jumped on, the next one nearer) gets a route of its own.
  if (currentQuest->NavigationGoal(CatPosition()) != plannedGoal) Plan();
  const auto corners = static_cast<std::int32_t>(path.corners.size());
  if (pathIndex < corners - 1 && Reached(CatPosition(), path.corners[static_cast<std::size_t>(pathIndex)]))
    ++pathIndex;  // at most one corner a frame
  const glm::vec3 aim = CatPosition() - AimPoint();
  transform().SetRotation(engine::Quat::LookRotation(aim, engine::Vec::Up));
}
