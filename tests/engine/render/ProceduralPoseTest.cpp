// A small four-legged rig posed from its animator by the reference pose file.
#include "engine/render/ProceduralPose.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataErrorMatcher.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelVisibility.h"

namespace engine {
namespace {

// Length of every simulated frame. Entering a state uses up one of them, which is why several
// waits below are shortened by kDt.
constexpr float kDt = 1.0f / 60;
const char* const kStates[] = {"Idle", "Walk", "Jump",    "Attack",  "Eat",   "Drink", "Sleep",
                               "Die",  "Sit",  "LieDown", "Stretch", "Groom", "Meow",  "TailWave"};

// Every state is reached from any state by the trigger "Go" + its name.
std::string ControllerJson() {
  // Three JSON lists grown side by side. States and transitions put a comma before every entry but
  // the first; triggers always start with one, because they follow the three fixed parameters.
  std::string states, triggers, transitions;
  for (const char* s : kStates) {
    const std::string name = s;
    // These play once and the rest loop. Every state lasts one second except Jump, at 0.6.
    const bool once = name == "Jump" || name == "Attack" || name == "Stretch" || name == "Meow" || name == "Die";
    states += std::string(states.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "length": )" +
              (name == "Jump" ? "0.6" : "1") + R"(, "loop": )" + (once ? "false" : "true") + "}";
    triggers += R"(,{"name": "Go)" + name + R"(", "type": "trigger"})";
    transitions += std::string(transitions.empty() ? "" : ",") + R"({"from": "AnyState", "to": ")" + name +
                   R"(", "conditions": [{"parameter": "Go)" + name + R"("}]})";
  }
  return R"({"parameters": [{"name": "WalkX", "type": "float"}, {"name": "WalkY", "type": "float"},
             {"name": "Crouching", "type": "bool"})" +
         triggers + R"(], "states": [)" + states + R"(], "transitions": [)" + transitions + "]}";
}

// Signed pitch (nose down positive) and heading, in degrees, of a part's local rotation.
float Pitch(const Transform& t) {
  // Where the part's +Z axis ends up. Unturned it is (0, 0, 1), giving 0; pointing straight down
  // it is (0, -1, 0), giving 90.
  const glm::vec3 forward = t.localRotation() * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(-forward.y, forward.z));
}
float Yaw(const Transform& t) {
  // Positive towards +X: a part facing (1, 0, 0) has a heading of 90.
  const glm::vec3 forward = t.localRotation() * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// Holds the world and pointers to the rig built last. Tests drive the animator, step the world and
// read the parts' transforms, so they see the pose as it is after whole frames.
struct PoseRig : testing::Test {
  World world;
  GameObject* root = nullptr;
  Animator* animator = nullptr;
  ProceduralPose* pose = nullptr;

  // The position is relative to the parent, so a leg's height is counted from the body and not
  // from the ground.
  Transform* Part(const char* name, Transform* parent, glm::vec3 at) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    return &o->transform();
  }
  Transform* Find(const char* path) { return root->transform().Find(path); }

  // May be called again: the pointers then move to the new rig while the old one stays in the
  // world, still running. A caller who needs the old one must save its pointers first.
  void Build(bool withTail = true) {
    root = world.CreateObject("Cat");
    Transform* body = Part("Body", &root->transform(), {0, 0.3f, 0});
    Part("Head", body, {0, 0.15f, 0.3f});
    if (withTail) Part("Tail", body, {0, 0.05f, -0.3f});
    Part("LegFL", body, {0.1f, -0.15f, 0.2f});
    Part("LegFR", body, {-0.1f, -0.15f, 0.2f});
    Part("LegBL", body, {0.1f, -0.15f, -0.2f});
    Part("LegBR", body, {-0.1f, -0.15f, -0.2f});
    animator = root->AddComponent<Animator>();
    animator->controller = AnimatorController::Parse(ControllerJson(), "rig.json");
    pose = root->AddComponent<ProceduralPose>();
    pose->poses = PoseLibrary::LoadAsset(TOWNCAT_SOURCE_DIR "/tests/engine/render/fixtures/quadruped.pose.json");
  }
  void SetUp() override { Build(); }

  // Rounding to the nearest frame keeps a quotient such as 29.999 from losing a step. The callback
  // runs after each step, when the frame's pose can be read.
  void Run(float seconds, const std::function<void()>& each = {}) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) {
      world.Step(kDt);
      if (each) each();
    }
  }
  // The trigger is acted on during the step, so on return the state has already run for one frame.
  // A failed ASSERT leaves only this helper; the calling test carries on.
  void Enter(const std::string& state) {
    animator->SetTrigger("Go" + state);
    Run(kDt);
    ASSERT_EQ(animator->currentStateName(), state);
  }
};

struct WalkCase {
  friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << "walk " << c.walkX << ", " << c.walkY; }
  float walkX, walkY;
  float legSwing;   // degrees
  int signChanges;  // of the front left leg's pitch over four seconds
};

// The parameter comes through WithParamInterface because PoseRig is already a Test, and
// TestWithParam would bring in a second one.
class WalkCycle : public PoseRig, public testing::WithParamInterface<WalkCase> {};

TEST_P(WalkCycle, StridesScaleWithForwardSpeed) {
  const WalkCase c = GetParam();
  animator->SetFloat("WalkX", c.walkX);
  animator->SetFloat("WalkY", c.walkY);
  Enter("Walk");
  Run(0.5f);  // fully blended in
  float widest = 0;
  int changes = 0;
  float previous = Pitch(*Find("Body/LegFL"));
  Run(4.0f, [&] {
    const float left = Pitch(*Find("Body/LegFL"));
    widest = std::max(widest, std::abs(left));
    // Counts the leg passing its middle position. The minimum step keeps rounding noise about zero
    // from counting, which matters when the leg stands still at speed 0.
    if ((left > 0) != (previous > 0) && std::abs(left - previous) > 1e-4f) ++changes;
    previous = left;
    ASSERT_NEAR(Pitch(*Find("Body/LegFR")), -left, 0.01f) << "the front legs step in turn";
    ASSERT_NEAR(Pitch(*Find("Body/LegBR")), left, 0.01f) << "diagonal legs step together";
  });
  EXPECT_NEAR(widest, c.legSwing, 0.3f);
  // The four seconds may begin or end right on a crossing, so one more or less is allowed.
  EXPECT_NEAR(changes, c.signChanges, 1);
}

// Eight crossings in four seconds are four strides of one second each. Half speed halves both the
// swing and the rate: 17.5 degrees and 4 crossings. The diagonal (0.6, 0.8) has length 1 and walks
// like (0, 1), while a speed of 2 changes nothing more.
INSTANTIATE_TEST_SUITE_P(Speeds, WalkCycle,
                         testing::Values(WalkCase{0, 1, 35, 8}, WalkCase{0, 0.5f, 17.5f, 4},
                                         WalkCase{0.6f, 0.8f, 35, 8}, WalkCase{0, 2, 35, 8}, WalkCase{0, 0, 0, 0}));

TEST_F(PoseRig, PosesFadeInAndOutOverTheBlendTime) {
  const float restY = Find("Body/Head")->localPosition().y;
  const auto drop = [&] { return restY - Find("Body/Head")->localPosition().y; };
  Enter("Eat");
  // Enter ran one frame and this adds five, making six, or 0.1 s.
  Run(0.1f - kDt);  // 0.1 s into the state: half of the 0.2 s blend
  EXPECT_NEAR(drop(), 0.1f, 0.012f);
  // The weight is checked beside its effect: half of it should give half of the full 0.2 drop.
  EXPECT_NEAR(pose->weight(4), 0.5f, 0.01f);
  Run(0.2f);
  EXPECT_NEAR(drop(), 0.2f, 1e-4f);
  Enter("Idle");
  Run(0.1f);
  // Seven frames after leaving Eat, about 0.12 s, the 0.2 s fade is still under way; twelve more
  // take it past the end.
  EXPECT_GT(drop(), 0.0f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(drop(), 0.0f) << "back at rest";
}

TEST_F(PoseRig, AOneShotPoseEndsOnItsLastFrame) {
  Enter("Jump");
  // One frame from Enter plus 17 here make 18, exactly 0.3 s.
  Run(0.3f - kDt);  // half way through the 0.6 s jump: the arch at its deepest
  EXPECT_NEAR(Pitch(*Find("Body")), -20, 0.5f);
  // Now well past the 0.6 s length with no transition out. The swing has come back to zero and
  // must not start again, while the constant offsets stay in force.
  Run(1.0f);
  EXPECT_NEAR(Pitch(*Find("Body")), 0, 0.01f) << "the swing has run its half wave";
  EXPECT_NEAR(Pitch(*Find("Body/LegFL")), -40, 0.01f) << "offsets hold while the state lasts";
  EXPECT_NEAR(Pitch(*Find("Body/LegBL")), 40, 0.01f);
}

// A pose tied to a parameter works beside the one tied to the state: first over the starting
// state, then over Walk, where both must show in full.
TEST_F(PoseRig, ParameterPosesAddToTheState) {
  const float restY = Find("Body")->localPosition().y;
  animator->SetBool("Crouching", true);
  Run(0.5f);
  EXPECT_NEAR(Find("Body")->localPosition().y, restY - 0.08f, 1e-4f) << "crouched while idle";
  animator->SetFloat("WalkY", 1);
  Enter("Walk");
  // Both extremes start outside the possible movement, so the first frame sets them. Two seconds
  // cover two whole strides, enough to meet the top and bottom of the bob: -0.10 and -0.06.
  float lowest = 1, highest = -1, widest = 0;
  Run(2.0f, [&] {
    const float y = Find("Body")->localPosition().y - restY;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    widest = std::max(widest, std::abs(Pitch(*Find("Body/LegFL"))));
  });
  EXPECT_NEAR(lowest, -0.08f - 0.02f, 1e-3f) << "crouched, bobbing with the steps";
  EXPECT_NEAR(highest, -0.08f + 0.02f, 1e-3f);
  EXPECT_NEAR(widest, 35, 0.3f);
}

// What each behaviour looks like, sampled once the pose has settled.
struct LookCase {
  friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.state; }
  const char* state;
  float after;  // seconds in the state
  const char* looks;
  // Receives the rig and the positions measured before the state was entered, so a look can be
  // judged as a change from rest.
  std::function<bool(PoseRig&, const glm::vec3& headRest, float bodyRestY)> holds;
};

class Looks : public PoseRig, public testing::WithParamInterface<LookCase> {};

TEST_P(Looks, EachBehaviourIsVisible) {
  const LookCase& c = GetParam();
  // The rest positions are read in the starting state, before any trigger. They are world
  // positions, so a head carried down by the body counts as lowered.
  Run(kDt);
  const glm::vec3 headRest = Find("Body/Head")->position();
  const float bodyRestY = Find("Body")->position().y;
  Enter(c.state);
  Run(c.after);
  EXPECT_TRUE(c.holds(*this, headRest, bodyRestY)) << c.state << ": " << c.looks;
}

const LookCase kLooks[] = {
    {"Eat", 1, "head down",
     [](PoseRig& r, const glm::vec3& head, float) { return r.Find("Body/Head")->position().y < head.y - 0.15f; }},
    {"Drink", 1, "head down",
     [](PoseRig& r, const glm::vec3& head, float) { return r.Find("Body/Head")->position().y < head.y - 0.15f; }},
    {"Sleep", 1, "curled up low, head turned back",
     [](PoseRig& r, const glm::vec3& head, float body) {
       // Both halves are needed: a lowered body alone would also fit LieDown, so the head must
       // have moved back as well.
       return r.Find("Body")->position().y < body - 0.15f && r.Find("Body/Head")->position().z < head.z - 0.1f;
     }},
    {"Die", 1, "lying on its side",
     [](PoseRig& r, const glm::vec3&, float) { return std::abs(r.Find("Body")->up().y) < 0.05f; }},
    {"Sit", 1, "rear down, chest up",
     [](PoseRig& r, const glm::vec3&, float) { return r.Find("Body")->forward().y > 0.5f; }},
    {"LieDown", 1, "body on the ground",
     [](PoseRig& r, const glm::vec3&, float body) { return r.Find("Body")->position().y < body - 0.12f; }},
    {"Groom", 1, "head turned to its flank",
     [](PoseRig& r, const glm::vec3&, float) { return r.Find("Body/Head")->forward().x < -0.5f; }},
    {"Meow", 0.5f, "head raised",
     [](PoseRig& r, const glm::vec3&, float) { return r.Find("Body/Head")->forward().y > 0.35f; }},
    {"Stretch", 0.5f, "front legs reaching forward",
     [](PoseRig& r, const glm::vec3&, float) { return Pitch(*r.Find("Body/LegFL")) < -45; }},
    {"Attack", 0.5f, "paw struck out",
     [](PoseRig& r, const glm::vec3&, float) { return Pitch(*r.Find("Body/LegFL")) < -75; }},
    {"TailWave", 0.75f - kDt, "tail swung aside",
     [](PoseRig& r, const glm::vec3&, float) { return std::abs(Yaw(*r.Find("Body/Tail"))) > 35; }},
};

INSTANTIATE_TEST_SUITE_P(Behaviours, Looks, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<LookCase>& p) { return std::string(p.param.state); });

TEST_F(PoseRig, DisablingPutsThePartsBackToRest) {
  const glm::vec3 rest = Find("Body/Head")->localPosition();
  Enter("Eat");
  Run(0.5f);
  ASSERT_NE(Find("Body/Head")->localPosition(), rest);
  // The checks follow without a step in between, so disabling itself must restore the parts and
  // not leave it to the next frame.
  pose->SetEnabled(false);
  EXPECT_EQ(Find("Body/Head")->localPosition(), rest);
  // glm takes w first, so this is the identity rotation.
  EXPECT_EQ(Find("Body/Head")->localRotation(), glm::quat(1, 0, 0, 0));
  // The animator is still in Eat during these frames, so a pose that kept working would lower the
  // head again.
  Run(0.5f);
  EXPECT_EQ(Find("Body/Head")->localPosition(), rest) << "a disabled pose moves nothing";
}

// Replaces the base SetUp instead of extending it, so that only the rig without a tail is built.
struct TaillessRig : PoseRig {
  void SetUp() override { Build(false); }
};

// TailWave comes first because its look depends on the missing part; passing through it must
// neither fail nor keep the legs from walking afterwards.
TEST_F(TaillessRig, TheOtherPartsStillMove) {
  animator->SetFloat("WalkY", 1);
  Enter("TailWave");
  Enter("Walk");
  Run(0.25f);  // a quarter of the cycle: the legs at their widest
  EXPECT_NEAR(std::abs(Pitch(*Find("Body/LegFL"))), 35, 1);
}

struct BadPose {
  friend void PrintTo(const BadPose& c, std::ostream* os) { *os << c.json; }
  const char* json;
  const char* message;
};

class BadPoseFile : public testing::TestWithParam<BadPose> {};

TEST_P(BadPoseFile, IsRefusedNamingTheSpot) {
  ExpectRefused([](const std::string& json) { PoseLibrary::Parse(json, "cat.pose.json"); }, GetParam().json,
                GetParam().message);
}

// The spot narrows from file to pose, part and field, with poses counted from 1. A pose's state is
// added to its number only in the cases that have just that one source; naming both a state and a
// parameter is refused with the same message as naming neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPoseFile,
    testing::Values(
        BadPose{"[]", "cat.pose.json: a pose file must be a JSON object"},
        BadPose{R"({"poses": [], "speed": 1})", "cat.pose.json: field 'speed': unknown key"},
        BadPose{R"({"blendTime": -1, "poses": []})", "cat.pose.json: field 'blendTime': must not be negative"},
        BadPose{R"({"poses": [{"parts": {"Head": {}}}]})",
                "cat.pose.json: pose #1: a pose needs either a state or a parameter"},
        BadPose{R"({"poses": [{"state": "Walk", "parameter": "Crouching", "parts": {"Head": {}}}]})",
                "cat.pose.json: pose #1: a pose needs either a state or a parameter"},
        BadPose{R"({"poses": [{"state": "Walk"}]})",
                "cat.pose.json: pose #1 ('Walk'): field 'parts': a pose needs an object of parts"},
        BadPose{R"({"poses": [{"state": "Walk", "period": 0, "parts": {"Head": {}}}]})",
                "cat.pose.json: pose #1 ('Walk'): field 'period': must be positive"},
        BadPose{
            R"({"poses": [{"state": "Eat", "parts": {"Head": {}}}, {"state": "Walk", "parts": {"LegFL": {"rotationSwing": [30, 0]}}}]})",
            "cat.pose.json: pose #2 ('Walk'): part 'LegFL': field 'rotationSwing': expected an array of 3 numbers"},
        BadPose{R"({"poses": [{"state": "Walk", "parts": {"Head": {"swing": 3}}}]})",
                "cat.pose.json: pose #1 ('Walk'): part 'Head': field 'swing': unknown key"}));

// A rig marked as a model, boxes on its body and front left leg, walking; the camera at the
// origin looks along +Z (yaw 0) or away from the rig.
struct SeenRig : PoseRig {
  GameObject* camera = nullptr;

  // Works on whichever rig root points to, so a rig built later stays unmarked unless this is
  // called again.
  void Mark() {
    root->AddComponent<ModelVisibility>();
    Find("Body")->gameObject().AddComponent<MeshRenderer>();
    Find("Body/LegFL")->gameObject().AddComponent<MeshRenderer>();
  }
  void SetUp() override {
    PoseRig::SetUp();
    Mark();
    camera = world.CreateObject("Camera");
    camera->AddComponent<Camera>();
  }
  // Only sets the inputs and does not step the world, so two rigs can start walking in the same
  // frame. Enter would give the first one a head start.
  void Walk(Animator& walker) {
    walker.SetFloat("WalkY", 1.0f);
    walker.SetTrigger("GoWalk");
  }
};

TEST_F(SeenRig, OutOfSightThePartsWaitAndComeIntoViewPosed) {
  // Saved before Build points the members at the twin.
  ProceduralPose* hidden = pose;
  Animator* hiddenWalker = animator;
  root->transform().SetPosition({0, 0, 10});
  Build();  // a twin with no mark, posed every frame, beside it
  root->transform().SetPosition({3, 0, 10});
  // Both rigs stand at z = 10, so half a turn puts them behind the camera.
  camera->transform().SetEulerAngles({0, 180, 0});
  Walk(*hiddenWalker);
  Walk(*animator);
  Run(1.25f);  // a quarter into a stride
  const Transform& hiddenLeg = *hidden->transform().Find("Body/LegFL");
  EXPECT_NEAR(hidden->weight(0), 1.0f, 1e-6f) << "its clocks run";
  EXPECT_NEAR(Pitch(hiddenLeg), 0.0f, 1e-4f) << "nobody sees it: the leg is left at rest";
  // Shows that the walk does turn a leg by this time, so the hidden leg's zero is not just the
  // stride passing through its middle.
  ASSERT_GT(std::abs(Pitch(*Find("Body/LegFL"))), 1.0f);

  // A single frame is enough to match the twin only because the hidden rig's clocks kept running;
  // starting the walk afresh would leave it out of step.
  camera->transform().SetEulerAngles({0, 0, 0});
  Run(kDt);
  EXPECT_TRUE(hidden->GetComponent<ModelVisibility>()->isVisible());
  EXPECT_NEAR(Pitch(hiddenLeg), Pitch(*Find("Body/LegFL")), 1e-4f) << "posed in the frame it came into view";
}

struct ReachCase {
  friend void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  float behind;  // how far behind the camera the rig stands
  bool posed;
};

class RigBehindTheCamera : public SeenRig, public testing::WithParamInterface<ReachCase> {};

// At rest neither rig's boxes reach the near plane; a turned leg could bring the near one's
// in, so the visibility pass must see it posed.
TEST_P(RigBehindTheCamera, IsPosedWhenItsPartsCouldReachTheView) {
  const ReachCase c = GetParam();
  // The camera stays at the origin looking along +Z, so a negative z is behind it.
  root->transform().SetPosition({0, 0, -c.behind});
  Walk(*animator);
  Run(0.3f);
  // Neither rig is in view, so being visible cannot be what gets the near one posed; the distance
  // is all that differs between the two cases.
  EXPECT_FALSE(root->GetComponent<ModelVisibility>()->isVisible());
  EXPECT_EQ(std::abs(Pitch(*Find("Body/LegFL"))) > 1e-3f, c.posed);
}

INSTANTIATE_TEST_SUITE_P(Reach, RigBehindTheCamera,
                         testing::Values(ReachCase{"just behind", 1.0f, true}, ReachCase{"far behind", 3.0f, false}));

}  // namespace
}  // namespace engine
