#pragma once
// Sleep in a bed while the quest is on, then come back to the quest zone.
#include "game/needs/NeedsController.h"
#include "game/quests/NeedQuest.h"

class SleepQuest : public NeedQuest {
 public:
  SleepQuest() : NeedQuest(NeedsController::onCatSlept, "Sleep on a pillow") {}
};
