#pragma once
// Sleep in a bed while the quest is on, then come back to the quest zone.
#include "Scripts/Cat/NeedsController.h"
#include "Scripts/Quests/NeedQuest.h"

class SleepQuest : public NeedQuest {
 public:
  SleepQuest() : NeedQuest(NeedsController::onCatSlept, "Sleep on a pillow") {}
};
