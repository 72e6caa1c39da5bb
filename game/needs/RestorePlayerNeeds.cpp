/*
 * Fills the needs by adding 9999 through the clamping Increase calls, so a level of 40 with a
 * maximum of 100 ends at 100.
 */
#include "game/needs/RestorePlayerNeeds.h"

#include "game/needs/NeedsController.h"
#include "engine/core/World.h"

namespace {
// Null without a current world, a tagged player or its needs component; each fill is then skipped.
NeedsController* PlayerNeeds() {
  engine::World* world = engine::World::Current();
  engine::GameObject* player = world ? world->FindWithTag("Player") : nullptr;
  return player ? player->GetComponent<NeedsController>() : nullptr;
}
}  // namespace

void RestorePlayerNeeds::FillPlayerNeeds() {
  // Looked up before each need, in this order: food, sleep, water.
  if (NeedsController* needs = PlayerNeeds()) needs->IncreaseFood(kFill);
  if (NeedsController* needs = PlayerNeeds()) needs->IncreaseSleep(kFill);
  if (NeedsController* needs = PlayerNeeds()) needs->IncreaseWater(kFill);
}
