#pragma once
// Beat the rival cat: set-up brings a dead rival back to life and shows its health bar (if
// it has one) until the quest is taken down; the quest completes while the player stands in
// the zone once the rival is dead. Taking it down leaves the rival as it is.
#include "game/cat/CatController.h"
#include "game/quests/QuestTrigger.h"

class CatFightQuest : public QuestTrigger {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    QuestTrigger::DeclareFields(f);
    f.Required("cat", &CatFightQuest::cat);
  }

  engine::Ptr<CatController> cat;  // the rival's

  void SetupQuest() override;
  void TearDownQuest() override;

 private:
  void CheckForCompletion() override;
  void ShowHealth(bool shown);
};
