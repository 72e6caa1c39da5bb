/*
 * Drives animators through a small state machine written as JSON and checks when they change
 * state, how their time runs and in what order their hooks fire. Each test makes animators in the
 * fixture's world, sets parameters and steps the world; a step lets an animator take at most one
 * transition. Hooks created through the registry cannot reach the fixture, so they report through
 * global variables that are set up anew for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateHook.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Points at the running test's log between SetUp and TearDown and is null otherwise, so Recorder
// and Shout may fire only in that time.
std::vector<std::string>* g_log = nullptr;
int g_hooksCreated = 0;

// "<object> <what> <state the animator reports>", and the hook's own state if that differs.
void Note(Animator& a, const AnimatorState& state, const char* what) {
  // The expected logs have no "(hook of ...)" suffix, which proves that the animator still reports
  // the old state during exit hooks and already reports the new one during enter hooks.
  std::string line = a.gameObject().name + " " + what + " " + a.currentStateName();
  if (state.name != a.currentStateName()) line += " (hook of " + state.name + ")";
  g_log->push_back(line);
}

struct Recorder : StateHook {
  Recorder() { ++g_hooksCreated; }
  void OnStateEnter(Animator& a, const AnimatorState& state) override { Note(a, state, "enter"); }
  void OnStateExit(Animator& a, const AnimatorState& state) override { Note(a, state, "exit"); }
};

// A second hook on the same state, to show the file order of a state's hooks.
struct Shout : StateHook {
  Shout() { ++g_hooksCreated; }
  void OnStateEnter(Animator& a, const AnimatorState& state) override { Note(a, state, "shout"); }
};

// Walk is listed before Idle, so starting in Idle shows that defaultState is obeyed and not the
// order of the list. Sneak has no hooks, which leaves five hook entries in all, two of them on
// Jump.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "Speed", "type": "float"},
    {"name": "Jump", "type": "trigger"},
    {"name": "Lives", "type": "int", "default": 3},
    {"name": "Crouch", "type": "bool"}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Walk", "length": 1, "loop": true, "hooks": ["Recorder"]},
    {"name": "Idle", "length": 2, "loop": true, "hooks": ["Recorder"]},
    {"name": "Jump", "length": 1, "hooks": ["Recorder", "Shout"]},
    {"name": "Dead", "length": 1, "hooks": ["Recorder"]},
    {"name": "Sneak", "length": 1}
  ],
  "transitions": [
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "greater": 0.1}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "less": 0.1}]},
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
    {"from": "Jump", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Sneak", "conditions": [{"parameter": "Crouch", "equals": true}]},
    {"from": "AnyState", "to": "Dead", "conditions": [{"parameter": "Lives", "equals": 0}]}
  ]
})";

class AnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    StateHookRegistry::Register<Recorder>("Recorder");
    StateHookRegistry::Register<Shout>("Shout");
    g_log = &log_;
    g_hooksCreated = 0;
    controller_ = AnimatorController::Parse(kController, "animation/Test.json");
  }
  void TearDown() override { g_log = nullptr; }

  Animator& Make(const std::string& name) {
    auto* animator = world_.CreateObject(name)->AddComponent<Animator>();
    // The animators of a test share one parsed controller; parameters, current state and hook
    // instances belong to each animator.
    animator->controller = controller_;
    return *animator;
  }
  void Step(float dt = 0.25f) { world_.Step(dt); }

  World world_;
  std::vector<std::string> log_;
  std::shared_ptr<const AnimatorController> controller_;
};

TEST_F(AnimatorTest, TriggerStaysSetUntilOneTransitionConsumesIt) {
  Animator& cat = Make("Cat");
  cat.SetFloat("Speed", 1);
  // The first evaluation enters Idle and can leave it in the same step, so one step is enough to
  // reach Walk.
  Step();
  ASSERT_EQ(cat.currentStateName(), "Walk");

  // Walk has no transition that uses Jump: it waits.
  cat.SetTrigger("Jump");
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_TRUE(cat.IsInState("Walk"));
  EXPECT_TRUE(cat.GetBool("Jump"));

  // Walk -> Idle does not name the trigger, so it survives; Idle -> Jump takes it.
  cat.SetFloat("Speed", 0);
  // Idle -> Jump would hold now as well, but it has to wait for the next step because this one has
  // already taken a transition.
  Step();
  EXPECT_TRUE(cat.IsInState("Idle"));
  EXPECT_TRUE(cat.GetBool("Jump"));
  Step();
  EXPECT_TRUE(cat.IsInState("Jump"));
  EXPECT_FALSE(cat.GetBool("Jump"));

  // Consumed once: back in Idle after the jump, nothing jumps again.
  for (int i = 0; i < 8; ++i) Step();
  EXPECT_TRUE(cat.IsInState("Idle"));

  // A trigger that is reset before the next evaluation leaves no trace.
  cat.SetTrigger("Jump");
  cat.ResetTrigger("Jump");
  Step();
  EXPECT_TRUE(cat.IsInState("Idle"));
}

struct ExitTimeCase {
  // GoogleTest finds this function by its name and uses it to print the parameter when a case
  // fails.
  friend void PrintTo(const ExitTimeCase& c, std::ostream* os) { *os << "dt " << c.dt << " speed " << c.animatorSpeed; }
  float dt;
  float animatorSpeed;
  // The first count at which frames * dt * speed reaches 1, the length of Jump. With dt 0.3 and
  // speed 1, three frames give 0.9 and the fourth gives 1.2, so the value is 4.
  int framesInJump;  // evaluations after the one that entered Jump, until it leaves
};

class ExitTimeTest : public AnimatorTest, public testing::WithParamInterface<ExitTimeCase> {};

TEST_P(ExitTimeTest, LeavesWhenNormalisedTimeReachesTheExitTime) {
  const ExitTimeCase c = GetParam();
  Animator& cat = Make("Cat");
  cat.speed = c.animatorSpeed;
  cat.SetTrigger("Jump");
  world_.Step(c.dt);
  ASSERT_TRUE(cat.IsInState("Jump"));
  // The step that enters a state does not advance its time.
  EXPECT_FLOAT_EQ(cat.normalizedTime(), 0);
  // Covers the frames that must stay in Jump; the last one, which leaves it, is stepped after the
  // loop.
  for (int frame = 1; frame < c.framesInJump; ++frame) {
    world_.Step(c.dt);
    ASSERT_TRUE(cat.IsInState("Jump")) << "frame " << frame;
    EXPECT_NEAR(cat.normalizedTime(), frame * c.dt * c.animatorSpeed, 1e-4) << "frame " << frame;
  }
  world_.Step(c.dt);
  EXPECT_TRUE(cat.IsInState("Idle"));
  // Time past the exit is not carried over: leaving at 1.2 still starts Idle at 0.
  EXPECT_FLOAT_EQ(cat.normalizedTime(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, ExitTimeTest,
                         testing::Values(ExitTimeCase{0.25f, 1, 4}, ExitTimeCase{0.25f, 2, 2},
                                         ExitTimeCase{1.0f / 60, 1, 60}, ExitTimeCase{0.3f, 1, 4}));

TEST_F(AnimatorTest, CycleTimeWrapsForLoopsAndStopsOtherwise) {
  Animator& cat = Make("Cat");
  // The first step only enters Idle, so five steps count: 1.25 of 2 seconds is 0.625.
  for (int i = 0; i < 6; ++i) Step();  // Idle, 2 s loop: 1.25 s in
  EXPECT_FLOAT_EQ(cat.normalizedTime(), 0.625f);
  EXPECT_FLOAT_EQ(cat.cycleTime(), 0.625f);
  // One more second makes 2.25 of 2 seconds, so normalised time passes 1 while cycle time wraps to
  // 0.125.
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_FLOAT_EQ(cat.normalizedTime(), 1.125f);
  EXPECT_FLOAT_EQ(cat.cycleTime(), 0.125f);

  cat.SetInteger("Lives", 0);
  // One step enters Dead and six advance it to 1.5; without a loop the cycle time stops at 1.
  for (int i = 0; i < 7; ++i) Step();  // Dead, 1 s, no loop
  EXPECT_FLOAT_EQ(cat.normalizedTime(), 1.5f);
  EXPECT_FLOAT_EQ(cat.cycleTime(), 1.0f);
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndDoNotRefireInTheirTarget) {
  Animator& cat = Make("Cat");
  Step();
  // Idle -> Walk and AnyState -> Dead both hold: any state wins.
  cat.SetFloat("Speed", 1);
  cat.SetInteger("Lives", 0);
  Step();
  EXPECT_TRUE(cat.IsInState("Dead"));
  // Lives is still 0, so the AnyState condition keeps holding. A single enter in the log and a
  // time that runs on to 1.25 show that Dead is not entered again.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(log_, (std::vector<std::string>{"Cat enter Idle", "Cat exit Idle", "Cat enter Dead"}));
  EXPECT_FLOAT_EQ(cat.normalizedTime(), 1.25f);
}

TEST_F(AnimatorTest, ExitHooksOfTheOldStateRunBeforeEnterHooksOfTheNew) {
  Animator& cat = Make("Cat");
  Make("Dog");
  EXPECT_TRUE(log_.empty()) << "the default state is entered by the first evaluation, not by binding";
  Step();
  EXPECT_EQ(log_, (std::vector<std::string>{"Cat enter Idle", "Dog enter Idle"}));
  // Two animators times five hook entries: one each on Walk, Idle and Dead, and two on Jump.
  EXPECT_EQ(g_hooksCreated, 2 * 5) << "one instance per animator per hook entry";

  log_.clear();
  cat.SetTrigger("Jump");
  // The first step enters Jump, and the four after it add up to its full second, so the fifth step
  // is back in Idle. Dog stays in Idle and logs nothing.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(log_, (std::vector<std::string>{"Cat exit Idle", "Cat enter Jump", "Cat shout Jump", "Cat exit Jump",
                                            "Cat enter Idle"}));
}

// Like a hook that saves a value on entry and puts it back on exit.
struct Keeper : StateHook {
  // Kept in the hook itself, so it survives from enter to exit only if both calls reach the same
  // instance.
  float saved = -1;
  void OnStateEnter(Animator& a, const AnimatorState&) override { saved = a.GetFloat("Speed"); }
  void OnStateExit(Animator& a, const AnimatorState&) override { a.SetFloat("Speed", saved); }
};

TEST_F(AnimatorTest, EachAnimatorKeepsItsHookInstanceFromEnterToExit) {
  StateHookRegistry::Register<Keeper>("Keeper");
  controller_ = AnimatorController::Parse(R"({
    "parameters": [{"name": "Speed", "type": "float"}, {"name": "Jump", "type": "trigger"}],
    "states": [{"name": "Idle", "length": 1}, {"name": "Jump", "length": 1, "hooks": ["Keeper"]}],
    "transitions": [{"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
                    {"from": "Jump", "to": "Idle", "exitTime": 1}]})",
                                          "animation/Keep.json");
  Animator& cat = Make("Cat");
  Animator& dog = Make("Dog");
  // Different values expose a shared hook: Dog's 5 would overwrite Cat's 2, and both would get the
  // same value back.
  cat.SetFloat("Speed", 2);
  dog.SetFloat("Speed", 5);
  cat.SetTrigger("Jump");
  dog.SetTrigger("Jump");
  Step();
  // Changed while both are in Jump, so that only the exit hook can bring back 2 and 5.
  cat.SetFloat("Speed", 0);
  dog.SetFloat("Speed", 0);
  for (int i = 0; i < 4; ++i) Step();
  ASSERT_TRUE(cat.IsInState("Idle"));
  EXPECT_FLOAT_EQ(cat.GetFloat("Speed"), 2);
  EXPECT_FLOAT_EQ(dog.GetFloat("Speed"), 5);
}

TEST_F(AnimatorTest, ParametersAreReadableAndBoolsDriveTransitions) {
  Animator& cat = Make("Cat");
  // The default state is reported before the first step, although its enter hooks have not run
  // yet.
  EXPECT_EQ(cat.currentStateName(), "Idle");
  EXPECT_EQ(cat.GetInteger("Lives"), 3);
  cat.SetBool("Crouch", true);
  // Below the 0.1 that Idle -> Walk asks for; that transition comes earlier in the list and would
  // otherwise compete with Sneak.
  cat.SetFloat("Speed", 0.05f);
  ASSERT_EQ(cat.parameterValues().size(), controller_->parameters().size());
  // Values are in the order of the controller's parameter list: 0 is Speed, 3 is Crouch.
  EXPECT_FLOAT_EQ(cat.parameterValues()[0].floatValue, 0.05f);
  EXPECT_TRUE(cat.parameterValues()[3].boolValue);
  Step();
  EXPECT_TRUE(cat.IsInState("Sneak"));

  // Wrong names and types read as nothing and change nothing.
  cat.SetBool("Speed", true);
  cat.SetFloat("Nope", 2);
  EXPECT_FLOAT_EQ(cat.GetFloat("Speed"), 0.05f);
  EXPECT_FALSE(cat.GetBool("Nope"));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsStateAndTime) {
  Animator& cat = Make("Cat");
  Step();
  Step();
  cat.SetEnabled(false);
  // Parameters can still be set while the animator is disabled; the change takes effect in the
  // first step after it is enabled.
  cat.SetFloat("Speed", 1);
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_TRUE(cat.IsInState("Idle"));
  // One counted step of 0.25 in a state of 2 seconds; the four steps while disabled add nothing.
  EXPECT_FLOAT_EQ(cat.normalizedTime(), 0.125f);
  cat.SetEnabled(true);
  Step();
  EXPECT_TRUE(cat.IsInState("Walk"));
  // Enter Idle, exit Idle and enter Walk: disabling and enabling fire no hooks of their own.
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(AnimatorTest, NewControllerStartsOverFromItsDefaultState) {
  Animator& cat = Make("Cat");
  cat.SetFloat("Speed", 1);
  Step();
  ASSERT_TRUE(cat.IsInState("Walk"));
  cat.controller = AnimatorController::Parse(R"({"states": [{"name": "Sit", "length": 1}]})", "animation/Sit.json");
  // The new controller shows without a step, and the parameters of the old one are gone with it.
  EXPECT_TRUE(cat.IsInState("Sit"));
  EXPECT_TRUE(cat.parameterValues().empty());
  Step();
  EXPECT_TRUE(cat.IsInState("Sit"));
}

}  // namespace
}  // namespace engine
