#pragma once
// Eat something while the quest is on, then come back to the quest zone.
#include "game/needs/NeedsController.h"
#include "game/quests/NeedQuest.h"

class EatQuest : public NeedQuest {
 public:
  EatQuest() : NeedQuest(NeedsController::onCatConsumedFood, "Eat from a bowl") {}
};
