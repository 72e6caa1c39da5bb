#include "game/quests/GoatQuest.h"

#include "engine/core/World.h"
#include "game/quests/SpawnPoints.h"

void GoatQuest::SetupQuest() {
  setUp = true;
  if (goatSpawnPoint->childCount() > 0) {
    // Something stands there already (a goat placed in the scene, say): a goat found there
    // is this quest's, so that its escape can count.
    goatAI = goatSpawnPoint->gameObject().GetComponentInChildren<GoatAI>();
    return;
  }
  goatAI = engine::Instantiate(*goatTemplate, goatSpawnPoint.get())->GetComponent<GoatAI>();
}

void GoatQuest::CheckForCompletion() {
  if (goatAI && goatAI->escaped) RunCompletionSequence();
}

void GoatQuest::TearDownQuest() {
  setUp = false;
  if (goatSpawnPoint->childCount() == 0) return;
  goatAI = nullptr;
  spawnpoints::DestroyFirstChildren({goatSpawnPoint});
}
