#pragma once
// A small world for quest tests: a player body to hand to the zone handlers, quests on
// objects of their own, and a log of the quest broadcasts in the order they arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTrigger.h"
#include "game/save/UserDataService.h"

namespace questtest {

using Log = std::vector<std::string>;

// A quest kind whose goal is met by setting `goalMet`; it logs its set-ups and take-downs,
// and with `refuses` it stays idle when asked to set up, as a quest short of scene data does.
class ScriptedQuest : public QuestTrigger {
 public:
  Log* log = nullptr;
  bool goalMet = false;
  bool refuses = false;
  void SetupQuest() override {
    if (refuses) return;
    setUp = true;
    if (log) log->push_back("setup " + gameObject().name);
  }
  void TearDownQuest() override {
    setUp = false;
    if (log) log->push_back("desetup " + gameObject().name);
  }

 private:
  void CheckForCompletion() override {
    if (goalMet) RunCompletionSequence();
  }
};

// Logs the broadcasts of every quest and manager it watches, for the life of the object.
class QuestEventLog {
 public:
  explicit QuestEventLog(Log& log) : log_(log) {}
  QuestEventLog(const QuestEventLog&) = delete;
  QuestEventLog& operator=(const QuestEventLog&) = delete;

  void Watch(QuestTrigger& quest) {
    watched_.Connect(quest.onEnterQuestZone, this, 1,
                     [this](const std::string& text) { log_.push_back("enter " + text); });
    watched_.Connect(quest.onExitQuestZone, this, 2, [this] { log_.push_back("exit"); });
    watched_.Connect(quest.onQuestComplete, this, 3, [this] { log_.push_back("complete"); });
    watched_.Connect(quest.onQuestReward, this, 4,
                     [this](std::int32_t r) { log_.push_back("reward " + std::to_string(r)); });
  }
  void Watch(QuestManager& manager) {
    watched_.Connect(manager.onQuestChanged, this, 5,
                     [this](QuestTrigger* q) { log_.push_back("offer " + q->gameObject().name); });
    watched_.Connect(manager.onQuestActivated, this, 6,
                     [this](QuestTrigger* q) { log_.push_back("active " + q->gameObject().name); });
  }

 private:
  Log& log_;
  engine::Subscriptions watched_;
};

class QuestWorld : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 50;  // one physics step per frame

  QuestWorld() {
    engine::GameObject* player = world.CreateObject("Cat");
    player->tag = "Player";
    player->AddComponent<engine::Rigidbody>();
    playerBody = player->AddComponent<engine::BoxCollider>();
    engine::GameObject* stray = world.CreateObject("Pigeon");
    stray->AddComponent<engine::Rigidbody>();
    strayBody = stray->AddComponent<engine::BoxCollider>();
  }

  template <class Q>
  Q* AddQuest(const std::string& name) {
    auto* quest = world.CreateObject(name)->AddComponent<Q>();
    events.Watch(*quest);
    return quest;
  }

  // What the physics step tells a zone while the player stands in it.
  void StandIn(QuestTrigger& quest) { quest.OnTriggerStay(*playerBody); }

  Log log;
  engine::World world;
  engine::BoxCollider* playerBody = nullptr;
  engine::BoxCollider* strayBody = nullptr;
  QuestEventLog events{log};
};

}  // namespace questtest
