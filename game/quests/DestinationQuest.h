#pragma once
// Reach a place: completes in the quest zone once the destination has been entered since set-up.
#include "game/quests/DestinationArea.h"
#include "game/quests/QuestTrigger.h"

class DestinationQuest : public QuestTrigger {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    QuestTrigger::DeclareFields(f);
    f.Required("destination", &DestinationQuest::destination);
  }

  engine::Ptr<DestinationArea> destination;

  void SetupQuest() override;
  void TearDownQuest() override { setUp = false; }

 private:
  void CheckForCompletion() override;
};
