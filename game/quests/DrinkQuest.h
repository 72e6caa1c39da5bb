#pragma once
// Drink while the quest is on, then come back to the quest zone.
#include "game/needs/NeedsController.h"
#include "game/quests/NeedQuest.h"

class DrinkQuest : public NeedQuest {
 public:
  DrinkQuest() : NeedQuest(NeedsController::onCatConsumedWater, "Drink water from a bowl") {}
};
