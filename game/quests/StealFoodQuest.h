#pragma once
// Take the food lying at a point (the food is a child object of it): completes in the
// quest zone once the point holds nothing.
#include "engine/core/Transform.h"
#include "game/quests/QuestTrigger.h"

class StealFoodQuest : public QuestTrigger {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    QuestTrigger::DeclareFields(f);
    f("foodPoint", &StealFoodQuest::foodPoint);
  }

  engine::Ptr<engine::Transform> foodPoint;

  void SetupQuest() override { setUp = true; }
  void TearDownQuest() override { setUp = false; }

 private:
  void CheckForCompletion() override;
};
