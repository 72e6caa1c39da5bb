#pragma once
// Eat something while the quest is on, then come back to the quest zone.
#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Quests/NeedQuest.h"

class EatQuest : public NeedQuest {
 public:
  EatQuest() : NeedQuest(NeedsController::onCatConsumedFood, "Eat from a bowl") {}
};
