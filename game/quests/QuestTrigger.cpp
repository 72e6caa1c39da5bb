/*
 * Turns the trigger callbacks of the zone into quest events, and polls the derived quest's own
 * check while the player stays inside.
 */
#include "game/quests/QuestTrigger.h"

#include "engine/physics/Collider.h"

namespace {
bool IsPlayer(const engine::Collider& other) { return other.gameObject().CompareTag("Player"); }
}  // namespace

void QuestTrigger::OnTriggerEnter(engine::Collider& other) {
  if (setUp && IsPlayer(other)) onEnterQuestZone.Raise(enDescription);
}

void QuestTrigger::OnTriggerStay(engine::Collider& other) {
  if (setUp && IsPlayer(other)) CheckForCompletion();
}

void QuestTrigger::OnTriggerExit(engine::Collider& other) {
  // Whether set up or not: the HUD hides whatever zone text it shows.
  if (IsPlayer(other)) onExitQuestZone.Raise();
}

// Completion is raised while setUp is still true, which is how QuestManager knows to tear this
// quest down before it advances. The reward is owed only after that.
void QuestTrigger::RunCompletionSequence() {
  onExitQuestZone.Raise();
  onQuestComplete.Raise();
  onQuestReward.Raise(reward);
  AfterReward();
  setUp = false;
}

glm::vec3 QuestTrigger::NavigationGoal(const glm::vec3&) const { return transform().position(); }
