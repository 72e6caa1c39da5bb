#pragma once
// Base of every quest: a trigger volume in the town (the quest zone) that the manager sets
// up when the player takes the quest on, and that checks its own goal every physics step
// while the player stands inside. Completion runs one shared sequence of broadcasts.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class QuestTrigger : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("canSetup", &QuestTrigger::canSetup)("isTutorialQuest", &QuestTrigger::isTutorialQuest)(
        "reward", &QuestTrigger::reward)("enDescription", &QuestTrigger::enDescription);
  }

  // The text to show while the player stands in a set-up quest's zone.
  engine::Event<std::string> onEnterQuestZone;
  engine::Event<> onExitQuestZone;
  engine::Event<> onQuestComplete;
  engine::Event<std::int32_t> onQuestReward;

  bool canSetup = true;  // false: the manager steps over this quest when it advances onto it
  bool isTutorialQuest = false;
  std::int32_t reward = 25;
  std::string enDescription;
  bool setUp = false;  // active: set up and neither completed nor taken down

  const std::string& description() const { return enDescription; }
  // Where the quest pointer leads a cat standing at `from`: the quest's own place, unless
  // the kind knows better.
  virtual glm::vec3 NavigationGoal(const glm::vec3& from) const;

  // Called by QuestManager only.
  virtual void SetupQuest() = 0;
  virtual void TearDownQuest() = 0;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  // Exit text, completion (the manager advances inside this raise, while setUp still
  // holds), the reward, then setUp cleared.
  void RunCompletionSequence();
  // Between the reward and clearing setUp; the tutorial's mouse quest steps its arrows here.
  virtual void AfterReward() {}

 private:
  // Runs every physics step while the quest is set up and the player is in the zone.
  virtual void CheckForCompletion() = 0;
};
