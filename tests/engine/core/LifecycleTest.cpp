/*
 * Records the callbacks of components in a shared log and compares it with the exact order
 * expected after a few calls of World::Step. The tests cover waking, enabling, starting, updating
 * and destroying, then the clock that decides how many fixed steps a frame runs, and finally the
 * lookups by name, tag and type. Objects enter the world in two ways: CreateObject makes them live
 * at once, while Adopt takes a prepared tree that can be woken later. Logs are declared before the
 * world because tearing it down still writes to them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Recorder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::World;
using enginetest::CallLog;
using enginetest::Record;

namespace {

constexpr float kOneStepFrame = 1.0f / 50;  // exactly one fixed step per frame

// Keeps the entries that contain the text, in their original order.
CallLog Only(const CallLog& log, const std::string& what) {
  CallLog out;
  for (const auto& entry : log)
    if (entry.find(what) != std::string::npos) out.push_back(entry);
  return out;
}

TEST(Lifecycle, FirstFramesRunInDocumentedOrder) {
  CallLog log;  // outlives the world, which logs as it tears down
  World world;
  auto* object = world.CreateObject("A");
  Record(*object, log, "A");  // added to a live object: wakes at once
  EXPECT_EQ(log, (CallLog{"A.Awake", "A.OnEnable"}));
  world.Step(kOneStepFrame);
  world.Step(kOneStepFrame);
  // Start comes once, ahead of the first FixedUpdate; the second frame repeats just the three
  // updates.
  EXPECT_EQ(log, (CallLog{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate",
                          "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, AllAwakeAndEnableOfAdoptedTreeBeforeAnyStart) {
  CallLog log;  // outlives the world, which logs as it tears down
  World world;
  std::vector<std::unique_ptr<engine::GameObject>> objects;
  objects.push_back(std::make_unique<engine::GameObject>("Root"));
  objects.push_back(std::make_unique<engine::GameObject>("Child"));
  // The tree is linked and given its components while no world owns it, so nothing can wake yet.
  objects[1]->transform().SetParent(&objects[0]->transform());
  Record(*objects[0], log, "Root");
  Record(*objects[1], log, "Child");
  // Taken before the move: afterwards the vector no longer holds the object, though its address
  // stays the same.
  auto* root = objects[0].get();
  world.Adopt(std::move(objects), false);
  EXPECT_TRUE(log.empty()) << "nothing wakes before Wake";
  // Passing the root is enough, as waking goes down to the child.
  world.Wake({root});
  world.Step(kOneStepFrame);
  // Awake and OnEnable come as a pair per object, parent first. From Start on, each phase passes
  // through both objects before the next begins.
  EXPECT_EQ(Only(log, "."), (CallLog{"Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable", "Root.Start",
                                     "Child.Start", "Root.FixedUpdate", "Child.FixedUpdate", "Root.Update",
                                     "Child.Update", "Root.LateUpdate", "Child.LateUpdate"}));
}

TEST(Lifecycle, ActivationFollowsHierarchy) {
  CallLog log;  // outlives the world, which logs as it tears down
  World world;
  auto* parent = world.CreateObject("P");
  auto* child = world.CreateObject("C", &parent->transform());
  // Deactivated before the recorder is added; on an active object the recorder would wake at once.
  child->SetActive(false);
  auto* recorder = Record(*child, log, "C");
  EXPECT_TRUE(log.empty()) << "an inactive object does not wake";

  parent->SetActive(false);
  // Sets the child's own flag. It becomes active in the hierarchy only once the parent is active
  // too.
  child->SetActive(true);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(log.empty()) << "still inside an inactive parent";

  // This reaches down to the child, which now wakes for the first time.
  parent->SetActive(true);
  EXPECT_EQ(log, (CallLog{"C.Awake", "C.OnEnable"}));
  EXPECT_TRUE(recorder->isActiveAndEnabled());

  log.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(log, (CallLog{"C.OnDisable", "C.OnEnable"})) << "Awake only once";
}

TEST(Lifecycle, DisabledComponentAwakesButDoesNotEnableOrStart) {
  CallLog log;  // outlives the world, which logs as it tears down
  World world;
  std::vector<std::unique_ptr<engine::GameObject>> objects;
  objects.push_back(std::make_unique<engine::GameObject>("A"));
  auto* recorder = Record(*objects[0], log, "A");
  // Disabled ahead of adoption, so the component is already off when its object wakes.
  recorder->SetEnabled(false);
  auto* root = objects[0].get();
  // The second argument asks for waking as part of the adoption, unlike the false used with a
  // separate Wake.
  world.Adopt(std::move(objects), true);
  world.Step(kOneStepFrame);
  // A whole frame has passed, so Start and the updates were really held back.
  EXPECT_EQ(log, (CallLog{"A.Awake"}));

  recorder->SetEnabled(true);
  world.Step(kOneStepFrame);
  // The late enable catches up: OnEnable, then Start, then the normal updates, with no second
  // Awake.
  EXPECT_EQ(log, (CallLog{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
  (void)root;
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrame) {
  CallLog log;  // outlives the world, which logs as it tears down
  World world;
  auto* root = world.CreateObject("R");
  auto* child = world.CreateObject("C", &root->transform());
  Record(*root, log, "R");
  Record(*child, log, "C");
  world.Step(kOneStepFrame);
  // Unlike a raw pointer, this can be asked after the object is gone.
  engine::Ptr<engine::GameObject> watched = child;

  // Destroys from within Update, while the world is in the middle of its frame.
  struct Destroyer : engine::Component {
    engine::GameObject* target = nullptr;
    void Update() override { World::Current()->Destroy(target); }
  };
  world.CreateObject("D")->AddComponent<Destroyer>()->target = root;
  log.clear();
  world.Step(kOneStepFrame);  // the destroyer starts and destroys in this frame
  // Both objects still get LateUpdate in the frame that destroys them. Teardown then goes parent
  // first and in two passes: OnDisable for both, then OnDestroy for both.
  EXPECT_EQ(log, (CallLog{"R.FixedUpdate", "C.FixedUpdate", "R.Update", "C.Update", "R.LateUpdate", "C.LateUpdate",
                          "R.OnDisable", "C.OnDisable", "R.OnDestroy", "C.OnDestroy"}));
  EXPECT_FALSE(watched) << "a reference to a destroyed object reads as null";
  EXPECT_EQ(world.Find("C"), nullptr);
}

TEST(Lifecycle, ComponentsCreatedDuringUpdateStartNextFrame) {
  CallLog log;  // outlives the world, which logs as it tears down
  World world;
  struct Spawner : engine::Component {
    CallLog* log = nullptr;
    // Without this guard the second frame would create another object and add its entries to the
    // log.
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      Record(*World::Current()->CreateObject("New"), *log, "N");
    }
  };
  world.CreateObject("S")->AddComponent<Spawner>()->log = &log;
  world.Step(kOneStepFrame);
  world.Step(kOneStepFrame);
  // A single round of updates after two frames: the frame that created the object ran Awake and
  // OnEnable but no Start or Update.
  EXPECT_EQ(log, (CallLog{"N.Awake", "N.OnEnable", "N.Start", "N.FixedUpdate", "N.Update", "N.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsFollowGameTime) {
  CallLog log;  // outlives the world, which logs as it tears down
  World world;
  Record(*world.CreateObject("A"), log, "A");
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);  // one second
  // Fixed steps are 0.02 s long, so one second holds 50. A frame of 1/60 s is shorter than a step,
  // which leaves ten of the 60 frames without one.
  EXPECT_EQ(Only(log, "FixedUpdate").size(), 50u);
  // The leading dot matters: "Update" alone would also match FixedUpdate and LateUpdate.
  EXPECT_EQ(Only(log, ".Update").size(), 60u);
  EXPECT_NEAR(world.clock().time, 1.0, 1e-5);

  log.clear();
  // A scale of zero stops game time, which starves the fixed steps, but frames still call Update.
  world.clock().timeScale = 0;
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
  EXPECT_TRUE(Only(log, "FixedUpdate").empty()) << "paused time runs no physics steps";
  EXPECT_EQ(Only(log, ".Update").size(), 10u);
}

// Reads the game time the way the game's components do, in each fixed step.
class FixedStepClock : public engine::Component {
 public:
  std::vector<double> times;
  std::vector<float> steps;
  void FixedUpdate() override {
    times.push_back(engine::Time::time());
    steps.push_back(engine::Time::deltaTime());
  }
};

TEST(Lifecycle, InsideAFixedStepTheClockReadsThatStepsTime) {
  World world;
  auto* clock = world.CreateObject("A")->AddComponent<FixedStepClock>();
  // One frame of 0.06 s has room for three steps of 0.02 s, run one after another before Step
  // returns.
  world.Step(0.06f);
  ASSERT_EQ(clock->times.size(), 3u);
  EXPECT_NEAR(clock->times[0], 0.02, 1e-6);
  EXPECT_NEAR(clock->times[1], 0.04, 1e-6);
  EXPECT_NEAR(clock->times[2], 0.06, 1e-6);
  // During a fixed step deltaTime gives the step's length, not the 0.06 of the frame.
  EXPECT_EQ(clock->steps, (std::vector<float>{0.02f, 0.02f, 0.02f}));
  EXPECT_NEAR(engine::Time::time(), 0.06, 1e-6) << "outside the steps, the frame's time";
}

TEST(Lifecycle, ALongFrameCountsAsTheLongestFrameAtMost) {
  World world;
  world.Step(2.0f);
  EXPECT_FLOAT_EQ(world.clock().deltaTime, world.clock().maximumDeltaTime);
  // Game time moves by the capped amount too, so the rest of the two seconds is dropped and not
  // made up later.
  EXPECT_NEAR(world.clock().time, world.clock().maximumDeltaTime, 1e-6);
}

TEST(Lifecycle, FindsByNameTagAndType) {
  CallLog log;  // outlives the world, which logs as it tears down
  World world;
  auto* a = world.CreateObject("Cat");
  a->tag = "Player";
  auto* b = world.CreateObject("Hidden");
  b->tag = "Player";
  b->SetActive(false);
  // Placed under Cat so that the search through children below has something to find.
  auto* rec = Record(*world.CreateObject("Holder", &a->transform()), log, "H");

  EXPECT_EQ(world.Find("Cat"), a);
  EXPECT_EQ(world.FindWithTag("Player"), a);
  EXPECT_EQ(world.FindGameObjectsWithTag("Player").size(), 1u) << "inactive objects are not found";
  // The type search finds the recorder on an active object, although nothing gave it a name or
  // tag.
  EXPECT_EQ(world.FindObjectOfType<enginetest::Recorder>(), rec);
  EXPECT_EQ(a->GetComponentInChildren<enginetest::Recorder>(), rec);
  // The search upwards begins with the object itself, so it yields the holder's own transform and
  // not Cat's.
  EXPECT_EQ(rec->gameObject().GetComponentInParent<engine::Transform>(), &rec->transform());
  rec->gameObject().SetActive(false);
  EXPECT_EQ(a->GetComponentInChildren<enginetest::Recorder>(), nullptr);
  // The argument true includes inactive objects, which the call above skipped.
  EXPECT_EQ(a->GetComponentInChildren<enginetest::Recorder>(true), rec);
}

}  // namespace
