#pragma once
// Jump onto three car roofs picked at random from the candidate areas (any of them, each
// at most once): completes in the quest zone once every picked area has been entered since
// set-up. The picked areas show their markers until reached (or until the quest is taken
// down).
#include <vector>

#include "game/quests/DestinationArea.h"
#include "game/quests/QuestTrigger.h"

class CarRoofQuest : public QuestTrigger {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    QuestTrigger::DeclareFields(f);
    f.Required("destinationPoints", &CarRoofQuest::destinationPoints);
  }

  static constexpr int kRoofsToVisit = 3;

  std::vector<engine::Ptr<DestinationArea>> destinationPoints;
  // Picked at the last set-up and not yet counted as reached; no area twice.
  std::vector<engine::Ptr<DestinationArea>> selectedDestinationPoints;

  // Refuses (stays idle, logs why) when too few distinct areas could ever be picked.
  void SetupQuest() override;
  void TearDownQuest() override;
  // The nearest picked roof not yet jumped on (the quest's own place once none is left).
  glm::vec3 NavigationGoal(const glm::vec3& from) const override;

 private:
  void CheckForCompletion() override;
  bool CanPickEnough() const;
};
