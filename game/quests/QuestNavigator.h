#pragma once
// The quest pointer: an arrow that travels inside the player's cat and shows the way to the
// goal of the quest just set up (its zone, or what the quest names: the nearest car roof
// still to be jumped on), planning again when that goal changes. On set-up it plans a route over the navigation mesh
// (its own agent plans only, it never moves the cat), shows itself and then turns every frame towards the next corner
// of that route, passing a corner once the cat is within the agent's stopping distance of it on the ground plane; it
// hides when the quest completes, is skipped or is taken down. Purely a display.
//
// The route minds the traffic: a metre of road costs it roadCost metres of pavement and a
// metre of zebra crossing crossingCost (StreetAreas.h), so it goes over the roads at the
// crossings unless the way round is far longer.
//
// The aim runs from the goal towards the cat, so the object's forward axis points away from
// what it shows: the arrow model lies along the object's backward axis.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"

class QuestManager;
class QuestTrigger;

class QuestNavigator : public engine::Component {
 public:
  engine::Ptr<QuestTrigger> currentQuest;
  engine::NavMeshPath path;
  engine::Ptr<engine::NavMeshAgent> agent;
  std::int32_t pathIndex = 1;
  float roadCost = 10.0f;
  float crossingCost = 1.0f;

  template <class F>
  static void DeclareFields(F& f) {
    f.InRange("roadCost", &QuestNavigator::roadCost, 1.0f, engine::NavMeshAreaCosts::kMaxCost)
        .InRange("crossingCost", &QuestNavigator::crossingCost, 1.0f, engine::NavMeshAreaCosts::kMaxCost);
  }

  // The scene's quests, when it has any; a scene without them never shows the pointer.
  static void DeclareDependencies(engine::DependencyList& d);

  void Start() override;
  void Update() override;

  void Activate(QuestTrigger* quest);  // a quest was set up
  void Deactivate();                   // the quest completed

  // The point the arrow aims at now: the corner being pointed at, or the quest itself.
  glm::vec3 AimPoint() const;

 private:
  // Whether the cat stands within the stopping distance of a corner, over x and z.
  bool Reached(const glm::vec3& cat, const glm::vec3& corner) const;
  glm::vec3 CatPosition() const;
  // Routes from where the navigator stands to the quest's goal for the cat now; from the
  // street nearest the cat instead when that route ends nearer the goal (the cat is up on
  // a roof, its own route cannot leave it).
  void Plan();
  static constexpr float kNearer = 0.5f;

  glm::vec3 plannedGoal{0.0f};

  QuestManager* quests_ = nullptr;
  engine::Subscriptions questEvents_;  // held until the navigator goes
};
