#pragma once
// Drink while the quest is on, then come back to the quest zone.
#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Quests/NeedQuest.h"

class DrinkQuest : public NeedQuest {
 public:
  DrinkQuest() : NeedQuest(NeedsController::onCatConsumedWater, "Drink water from a bowl") {}
};
