// The fight and goat quests: reviving the rival, completing only in the zone, and a goat
// quest whose spawn point already holds something.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "game/creatures/CreatureTypes.h"
#include "game/quests/CatFightQuest.h"
#include "game/quests/GoatQuest.h"
#include "tests/game/Quests/QuestFixture.h"

namespace questtest {
namespace {

constexpr const char* kRivalBeaten = "Beaten by the player";

// The smallest controller that declares the two triggers. It has one state and no transitions, so
// firing a trigger changes no animation and the tests look at the cat alone.
constexpr const char* kRivalStates = R"({"parameters": [{"name": "Die", "type": "trigger"},
  {"name": "Revive", "type": "trigger"}], "states": [{"name": "Idle", "length": 1}]})";

// A rival cat with a body and an animator, and a fight quest that points at it. One frame is run
// at the end, so tests act on objects that have started.
class FightWorld : public QuestWorld {
 protected:
  FightWorld() {
    engine::GameObject* o = world.CreateObject("RivalCat");
    o->AddComponent<engine::Rigidbody>();
    o->AddComponent<engine::Animator>()->controller = engine::AnimatorController::Parse(kRivalStates, "rival.json");
    rival = o->AddComponent<CatController>();
    quest = AddQuest<CatFightQuest>("Fight");
    quest->cat = rival;
    world.Step(kFrame);
  }
  CatController* rival = nullptr;
  CatFightQuest* quest = nullptr;
};

// The first set-up finds the rival alive at 10 below full health and must not heal it. The second
// comes while the quest is still set up, and must revive the dead rival all the same.
TEST_F(FightWorld, SetUpRevivesADeadRivalAndLeavesALivingOneAlone) {
  rival->ReceiveDamage(10, kRivalBeaten);
  quest->SetupQuest();
  EXPECT_FLOAT_EQ(rival->currentHealth, rival->maxHealth - 10) << "alive: untouched";
  rival->Die(kRivalBeaten);
  quest->SetupQuest();
  EXPECT_TRUE(rival->IsAlive());
  EXPECT_FLOAT_EQ(rival->currentHealth, rival->maxHealth);
}

// Each condition is missing in turn: the player in the zone with a living rival, then a dead rival
// with only the stray body there. Completion needs both, and happens on the player's next zone
// call.
TEST_F(FightWorld, CompletesInTheZoneOnceTheRivalIsDead) {
  quest->SetupQuest();
  StandIn(*quest);
  rival->Die(kRivalBeaten);
  quest->OnTriggerStay(*strayBody);
  EXPECT_TRUE(quest->setUp) << "nobody in the zone";
  StandIn(*quest);
  EXPECT_FALSE(quest->setUp);
  EXPECT_EQ(log, (Log{"exit", "complete", "reward 25"})) << "no progress text of its own";
  quest->TearDownQuest();
  EXPECT_FALSE(rival->IsAlive()) << "taking it down leaves the rival as it is";
}

// Types are registered first, because the registry lookup is dereferenced at once and has to find
// GoatAI. The template takes ownership of the object list.
std::unique_ptr<engine::Template> GoatTemplate() {
  RegisterCreatureTypes();
  std::vector<std::unique_ptr<engine::GameObject>> objects;
  objects.push_back(std::make_unique<engine::GameObject>("Goat"));
  // Through the registry: a template copy needs to know each component's type.
  objects.back()->AddComponent(engine::TypeRegistry::Instance().Find("GoatAI")->create());
  return std::make_unique<engine::Template>("Goat", std::move(objects));
}

// The goat template is built by its member initialiser, which runs before the constructor body, so
// goat.get() is already valid there. The quest only borrows it.
class GoatQuestWorld : public QuestWorld {
 protected:
  GoatQuestWorld() {
    quest = AddQuest<GoatQuest>("Goat");
    quest->goatSpawnPoint = &world.CreateObject("GoatSpawn")->transform();
    quest->goatTemplate = goat.get();
  }
  std::unique_ptr<engine::Template> goat = GoatTemplate();
  GoatQuest* quest = nullptr;
};

// Set-up places a copy of the template under the spawn point. Standing in the zone does nothing
// until the goat has escaped, and an escaped goat counts only once the player, not a stray body,
// is in the zone.
TEST_F(GoatQuestWorld, CompletesInTheZoneOnlyOnceItsGoatHasEscaped) {
  quest->SetupQuest();
  ASSERT_TRUE(quest->goatAI);
  EXPECT_EQ(quest->goatAI->transform().parent(), quest->goatSpawnPoint.get());
  StandIn(*quest);
  EXPECT_TRUE(quest->setUp);
  quest->goatAI->escaped = true;
  quest->OnTriggerStay(*strayBody);
  EXPECT_TRUE(quest->setUp);
  StandIn(*quest);
  EXPECT_FALSE(quest->setUp);
  EXPECT_EQ(log, (Log{"exit", "complete", "reward 25"}));
}

// Describes what already stands at the spawn point, and whether the quest can then be completed.
struct OccupiedCase {
  const char* name;
  bool heldIsAGoat;
  bool completes;
};
void PrintTo(const OccupiedCase& c, std::ostream* os) { *os << c.name; }

class OccupiedGoatSpawn : public GoatQuestWorld, public testing::WithParamInterface<OccupiedCase> {};

// With a goat in place the quest adopts it. With anything else, goatAI stays null and the quest is
// set up but cannot complete, however long the player stands in the zone.
TEST_P(OccupiedGoatSpawn, UsesAGoatFoundThereAndOtherwiseWaitsWithoutFailing) {
  engine::GameObject* held = world.CreateObject("Placed", quest->goatSpawnPoint.get());
  GoatAI* placed = GetParam().heldIsAGoat ? held->AddComponent<GoatAI>() : nullptr;
  quest->SetupQuest();
  EXPECT_EQ(quest->goatSpawnPoint->childCount(), 1) << "no second goat";
  // When the held object is not a goat, placed is null, so this also checks that the quest found
  // no goat.
  EXPECT_EQ(quest->goatAI.get(), placed);
  if (placed) placed->escaped = true;
  StandIn(*quest);
  EXPECT_EQ(!quest->setUp, GetParam().completes);

  // Take-down works whether or not the quest has completed. The object is gone only after the next
  // frame, so the step must come before the checks.
  quest->TearDownQuest();
  world.Step(kFrame);
  EXPECT_EQ(quest->goatSpawnPoint->childCount(), 0) << "taking it down removes what stood there";
  EXPECT_FALSE(quest->goatAI);
}

INSTANTIATE_TEST_SUITE_P(Goat, OccupiedGoatSpawn,
                         testing::Values(OccupiedCase{"HoldsAGoat", true, true},
                                         OccupiedCase{"HoldsSomethingElse", false, false}),
                         [](const testing::TestParamInfo<OccupiedCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace questtest
