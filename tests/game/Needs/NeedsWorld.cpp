/*
 * Builds the small world the needs tests run in and records what the needs announce there. A
 * NeedsWorld supplies the ground and cats with body, animator, input and needs, and moves time on
 * by whole frames. An EventLog listens to the static events of NeedsController through free
 * functions, which reach it by a file-wide pointer and append one line of text per event. Deaths
 * take another way in: they are hooked up per cat when it is added, so they are recorded when a
 * log exists at that moment.
 */
#include "tests/game/Needs/NeedsWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameTypes.h"
#include "tests/game/Cat/CatBody.h"

namespace needstest {
namespace {

// A cut-down animation graph with short, fixed lengths. Eat, Drink and Sleep last 0.5 s, two
// quarter-second frames, and carry the hook that applies the meal. They can begin only from Idle,
// while Death is reached from any state and left only by Revive.
constexpr const char* kCatAnimation = R"({
  "parameters": [
    {"name": "Crouching", "type": "bool"}, {"name": "IsInAir", "type": "bool"},
    {"name": "WalkX", "type": "float"}, {"name": "WalkY", "type": "float"},
    {"name": "Eat", "type": "trigger"}, {"name": "Drink", "type": "trigger"}, {"name": "Sleep", "type": "trigger"},
    {"name": "Die", "type": "trigger"}, {"name": "Revive", "type": "trigger"}
  ],
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Eat", "length": 0.5, "hooks": ["ConsumeOnAnimationEnd"]},
    {"name": "Drink", "length": 0.5, "hooks": ["ConsumeOnAnimationEnd"]},
    {"name": "Sleep", "length": 0.5, "hooks": ["ConsumeOnAnimationEnd"]},
    {"name": "Death", "length": 1}
  ],
  "transitions": [
    {"from": "AnyState", "to": "Death", "conditions": [{"parameter": "Die"}]},
    {"from": "Death", "to": "Idle", "conditions": [{"parameter": "Revive"}]},
    {"from": "Idle", "to": "Eat", "conditions": [{"parameter": "Eat"}]},
    {"from": "Idle", "to": "Drink", "conditions": [{"parameter": "Drink"}]},
    {"from": "Idle", "to": "Sleep", "conditions": [{"parameter": "Sleep"}]},
    {"from": "Eat", "to": "Idle", "exitTime": 1},
    {"from": "Drink", "to": "Idle", "exitTime": 1},
    {"from": "Sleep", "to": "Idle", "exitTime": 1}
  ]
})";

// std::to_string prints a float with six decimals, so 55 of 100 reads "food 55.000000/100.000000".
// Expected strings in the tests have to match that form.
std::string Amount(const char* need, float level, float maximum) {
  return std::string(need) + " " + std::to_string(level) + "/" + std::to_string(maximum);
}

// The log now listening, or null. There is room for one, so two EventLogs must not be alive
// together.
EventLog* g_log = nullptr;

// This and the handlers down to CannotPay use the pointer unchecked, as they are attached only
// while a log lives. They are plain functions so that the destructor can remove them by the same
// address.
void Food(float l, float m) { g_log->entries.push_back(Amount("food", l, m)); }
void Water(float l, float m) { g_log->entries.push_back(Amount("water", l, m)); }
void Sleep(float l, float m) { g_log->entries.push_back(Amount("sleep", l, m)); }
void Interact() { g_log->entries.push_back("interact"); }
void Ate() { g_log->entries.push_back("ate"); }
void Drank() { g_log->entries.push_back("drank"); }
void Slept() { g_log->entries.push_back("slept"); }
void CannotPay() { g_log->entries.push_back("cannot pay"); }
// Every cat's death reaches the log of the moment, if a test keeps one.
void Died(const std::string& reason) {
  // Stays attached to its cat after a log has gone, and is attached without one too, hence the
  // null check.
  if (g_log) g_log->entries.push_back("died: " + reason);
}

}  // namespace

EventLog::EventLog() {
  g_log = this;
  NeedsController::onFoodAmountChanged.Add(&Food);
  NeedsController::onWaterAmountChanged.Add(&Water);
  NeedsController::onSleepAmountChanged.Add(&Sleep);
  NeedsController::onCatInteract.Add(&Interact);
  NeedsController::onCatConsumedFood.Add(&Ate);
  NeedsController::onCatConsumedWater.Add(&Drank);
  NeedsController::onCatSlept.Add(&Slept);
  NeedsController::onCatCannotPay.Add(&CannotPay);
}

// The events are static and outlast the test, so each handler added by the constructor has to be
// removed here. The pointer is cleared last, when none of them can use it any more.
EventLog::~EventLog() {
  NeedsController::onFoodAmountChanged.Remove(&Food);
  NeedsController::onWaterAmountChanged.Remove(&Water);
  NeedsController::onSleepAmountChanged.Remove(&Sleep);
  NeedsController::onCatInteract.Remove(&Interact);
  NeedsController::onCatConsumedFood.Remove(&Ate);
  NeedsController::onCatConsumedWater.Remove(&Drank);
  NeedsController::onCatSlept.Remove(&Slept);
  NeedsController::onCatCannotPay.Remove(&CannotPay);
  g_log = nullptr;
}

std::vector<std::string> EventLog::Only(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& e : entries)
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

NeedsWorld::NeedsWorld() {
  RegisterGameTypes();
  engine::GameObject* ground = world.CreateObject("Ground");
  // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height at which tests
  // place their cats.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
}

Cat NeedsWorld::AddCat(const glm::vec3& at, float food, float water, float sleep) {
  // Parsed on the first call and shared by later cats.
  static const auto animation = engine::AnimatorController::Parse(kCatAnimation, "animation/TestCat.json");
  engine::GameObject* object = world.CreateObject("Cat");
  object->tag = "Player";
  object->transform().SetPosition(at);
  cattest::AddCatBody(*object);
  object->AddComponent<engine::Animator>()->controller = animation;
  // Braces evaluate from left to right, so the components are added in the order written, after
  // the body and the animator.
  Cat cat{object, object->AddComponent<CatController>(), object->AddComponent<CatUserInput>(),
          object->AddComponent<NeedsController>()};
  cat.needs->SetCurrentFoodAmount(food);
  cat.needs->SetCurrentWaterAmount(water);
  cat.needs->SetCurrentSleepAmount(sleep);
  cat.controller->onCatDieReason.Add(&Died);
  return cat;
}

void NeedsWorld::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world.Step(dt);
}

void NeedsWorld::PressE() {
  // One frame with the key down and one with it up, so a press moves the world on by two frames.
  // Tests that count frames have to include both.
  engine::Input::SetKeyState(engine::KeyCode::E, true);
  Step();
  engine::Input::SetKeyState(engine::KeyCode::E, false);
  Step();
}

}  // namespace needstest
