// The player's input: keyboard and on-screen controls summed into the controller's
// inputs, one-frame requests, and the emotes on keys and on the "Emote" button.
#include <ostream>
#include <string>
#include <vector>

#include "CatFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchInput.h"
#include "game/cat/CatEmotes.h"
#include "game/cat/CatUserInput.h"

namespace cattest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchInput;

// The order matters: FiredEmotes reports positions in this list, so an expected 3 in a test means
// "Groom". SetUp hands the same list to the CatEmotes component, and each name must also be a
// trigger in kEmoteController.
const std::vector<std::string> kEmotes = {"Sit", "LieDown", "Stretch", "Groom", "Meow", "TailWave"};

// The emote triggers only exist here: no transition consumes them, so a fired one stays set.
constexpr const char* kEmoteController = R"({
  "parameters": [
    {"name": "Sit", "type": "trigger"}, {"name": "LieDown", "type": "trigger"},
    {"name": "Stretch", "type": "trigger"}, {"name": "Groom", "type": "trigger"},
    {"name": "Meow", "type": "trigger"}, {"name": "TailWave", "type": "trigger"},
    {"name": "Crouching", "type": "bool"}, {"name": "IsInAir", "type": "bool"},
    {"name": "WalkX", "type": "float"}, {"name": "WalkY", "type": "float"}, {"name": "Jump", "type": "trigger"}
  ],
  "states": [{"name": "Idle", "length": 1, "loop": true}]
})";

class PlayerInput : public CatWorld {
 protected:
  // The base SetUp has to run first, since it builds the cat that both components are added to.
  // The closing step gives them one frame before a test's own input begins.
  void SetUp() override {
    CatWorld::SetUp();
    emotes = cat->gameObject().AddComponent<CatEmotes>();
    emotes->animatorTriggers = kEmotes;
    input = cat->gameObject().AddComponent<CatUserInput>();
    // These names are plain strings that the tests repeat letter for letter when they set axes or
    // press buttons, so a respelling here must be made there too.
    for (const char* axis : {"HorizontalJoysitck", "VerticalJoystick"}) TouchInput::RegisterAxis(axis);
    for (const char* button : {"Crouch", "Jump", "Attack", "Emote"}) TouchInput::RegisterButton(button);
    Step();
  }

  // The fixture's usual controller has no emote triggers, so a test must call this before it reads
  // FiredEmotes. The parsed controller is static: it is read once and shared by the tests that use
  // it.
  void UseEmoteController() {
    static const auto controller = engine::AnimatorController::Parse(kEmoteController, "emotes-test.json");
    animator->controller = controller;
  }
  // The emote triggers set now, cleared for the next look.
  std::vector<int> FiredEmotes() {
    // The result follows the list's order, not the order of firing, and a trigger fired twice
    // between two looks shows up once. Tests that care about sequence therefore look after each
    // emote.
    std::vector<int> fired;
    for (std::size_t i = 0; i < kEmotes.size(); ++i) {
      if (animator->GetBool(kEmotes[i])) fired.push_back(static_cast<int>(i));
      animator->ResetTrigger(kEmotes[i]);
    }
    return fired;
  }
  // Press and release each get a frame of their own, because the jump and emote buttons act on the
  // release, which must follow a frame in which the button was down.
  void Tap(const char* button) {
    TouchInput::PressButton(button);
    Step();
    TouchInput::ReleaseButton(button);
    Step();
  }
  void TapKeys(std::vector<KeyCode> keys) {
    // The keys go down together and come up together, so emotes that fire on release do so in the
    // same frame and appear in a single FiredEmotes result.
    for (KeyCode k : keys) Input::SetKeyState(k, true);
    Step();
    for (KeyCode k : keys) Input::SetKeyState(k, false);
    Step();
  }

  CatEmotes* emotes = nullptr;
  CatUserInput* input = nullptr;
};

struct SumCase {
  const char* name;
  std::vector<KeyCode> keys;
  float stickX, stickY;
  float x, y;
};
void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

class InputSums : public PlayerInput, public testing::WithParamInterface<SumCase> {};

// Each axis is the keyboard's -1, 0 or 1 plus the stick, held within -1 to 1. Turning right by key
// and by full stick gives 1 + 1 = 2, which is cut to 1.
TEST_P(InputSums, AddKeyboardAndStickClampedToOneDevicesWorth) {
  const SumCase& c = GetParam();
  for (KeyCode k : c.keys) Input::SetKeyState(k, true);
  TouchInput::SetAxisValue("HorizontalJoysitck", c.stickX);
  TouchInput::SetAxisValue("VerticalJoystick", c.stickY);
  Step();
  EXPECT_FLOAT_EQ(cat->xInput, c.x);
  EXPECT_FLOAT_EQ(cat->yInput, c.y);
}

// The opposing cases stay inside the range and show the plain sum: A against a stick at 0.25 gives
// -1 + 0.25 = -0.75, and the down arrow against 0.5 gives -0.5.
INSTANTIATE_TEST_SUITE_P(Table, InputSums,
                         testing::Values(SumCase{"Nothing", {}, 0, 0, 0, 0},
                                         SumCase{"ForwardAndBackCancel", {KeyCode::W, KeyCode::S}, 0, 0, 0, 0},
                                         SumCase{"KeyAndStickForwardIsNoFaster", {KeyCode::W}, 0, 1, 0, 1},
                                         SumCase{"KeyAndStickBackIsNoFaster", {KeyCode::S}, 0, -1, 0, -1},
                                         SumCase{"ArrowBackAgainstStick", {KeyCode::DownArrow}, 0, 0.5f, 0, -0.5f},
                                         SumCase{"UpArrowCountsOnce", {KeyCode::W, KeyCode::UpArrow}, 0, 0, 0, 1},
                                         SumCase{"TurnKeyAndStickIsNoFaster", {KeyCode::RightArrow}, 1, 0, 1, 0},
                                         SumCase{"TurnAgainstStick", {KeyCode::A}, 0.25f, 0, -0.75f, 0}),
                         kCaseName);

TEST_F(PlayerInput, CrouchIsHeldAndJumpIsARequestForOneFrame) {
  // Without gravity the cat stays up for all three steps. On the ground the controller would take
  // the request within the step, and the test could never see it set.
  body->SetUseGravity(false);
  body->SetPosition({0, 3, 0});  // in the air: the controller leaves the jump request alone
  TouchInput::PressButton("Crouch");
  TouchInput::PressButton("Jump");
  Step();
  EXPECT_TRUE(cat->crouching);
  EXPECT_FALSE(cat->jumping) << "pressing is not releasing";
  TouchInput::ReleaseButton("Jump");
  Step();
  EXPECT_TRUE(cat->jumping);
  Step();
  EXPECT_FALSE(cat->jumping) << "a jump released in the air is lost";
  EXPECT_TRUE(cat->crouching);
}

TEST_F(PlayerInput, SwitchedOffTheControllerKeepsTheLastInputs) {
  Input::SetKeyState(KeyCode::W, true);
  Step();
  // The step above has already carried the 1 into the controller. With the component off, the
  // key's release no longer reaches the cat, so it walks on at 4.
  input->SetEnabled(false);
  Input::SetKeyState(KeyCode::W, false);
  Step(3);
  EXPECT_FLOAT_EQ(cat->yInput, 1);
  EXPECT_FLOAT_EQ(cat->currentSpeed, 4);
}

TEST_F(PlayerInput, EmoteButtonCyclesFromTheSecondEntry) {
  UseEmoteController();
  std::vector<int> played;
  // Seven taps over six entries show the wrap from 5 to 0 and the first repeat. Looking after each
  // tap is needed: one look at the end would give a sorted list with a single 1.
  for (int i = 0; i < 7; ++i) {
    Tap("Emote");
    for (int e : FiredEmotes()) played.push_back(e);
  }
  EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
}

TEST_F(PlayerInput, EmoteKeysFireTheirEntriesAlsoWhileInputIsOff) {
  UseEmoteController();
  input->SetEnabled(false);
  Input::SetKeyState(KeyCode::T, true);
  Step();
  EXPECT_TRUE(FiredEmotes().empty()) << "not while the key is held";
  Input::SetKeyState(KeyCode::T, false);
  Step();
  EXPECT_EQ(FiredEmotes(), (std::vector<int>{1})) << "on its release";
  // Both keys are released in one frame and neither emote displaces the other: R fires entry 0 and
  // O entry 5.
  TapKeys({KeyCode::R, KeyCode::O});
  EXPECT_EQ(FiredEmotes(), (std::vector<int>{0, 5}));
  TapKeys({KeyCode::U});
  EXPECT_EQ(FiredEmotes(), (std::vector<int>{3}));
}

// The player's own keys: what a remapped key does, the old key no longer does.
TEST_F(PlayerInput, RemappedKeysDriveTheCat) {
  engine::KeyBindings& keys = world.Get<engine::InputSystem>().keyBindings();
  // Forward must move to K before Crouch asks for W, as the third binding relies on W having been
  // given up.
  ASSERT_TRUE(keys.Bind(*keys.Find("Forward"), 0, KeyCode::K));
  ASSERT_TRUE(keys.Bind(*keys.Find("TurnRight"), 0, KeyCode::L));
  ASSERT_TRUE(keys.Bind(*keys.Find("Crouch"), 0, KeyCode::W));  // W is free: K took its place
  ASSERT_TRUE(keys.Bind(*keys.Find("Emote2"), 0, KeyCode::Digit2));
  UseEmoteController();
  Input::SetKeyState(KeyCode::K, true);
  Input::SetKeyState(KeyCode::L, true);
  Step();
  EXPECT_FLOAT_EQ(cat->yInput, 1);
  EXPECT_FLOAT_EQ(cat->xInput, 1);
  Input::SetKeyState(KeyCode::K, false);
  Input::SetKeyState(KeyCode::L, false);
  Input::SetKeyState(KeyCode::D, true);
  Step();
  EXPECT_FLOAT_EQ(cat->yInput, 0);
  EXPECT_FLOAT_EQ(cat->xInput, 0) << "D no longer turns";
  Input::SetKeyState(KeyCode::D, false);
  // The tap is over by the time crouching is read, so only a toggle can keep it true. If C were
  // still bound, the tap on it below would switch crouching off again.
  TapKeys({KeyCode::W});
  EXPECT_TRUE(cat->crouching) << "W now crouches (a toggle)";
  EXPECT_FLOAT_EQ(cat->yInput, 0) << "and no longer walks";
  TapKeys({KeyCode::C});
  EXPECT_TRUE(cat->crouching) << "C does nothing now";
  TapKeys({KeyCode::T});
  EXPECT_TRUE(FiredEmotes().empty());
  TapKeys({KeyCode::Digit2});
  EXPECT_EQ(FiredEmotes(), (std::vector<int>{1}));
}

TEST_F(PlayerInput, EmoteButtonWithAShortListWrapsByItsLength) {
  UseEmoteController();
  // With two entries the cycle starts at the second, Meow, wraps to Sit and returns to Meow. The
  // numbers checked are still positions in kEmotes, where Meow is 4 and Sit is 0.
  emotes->animatorTriggers = {"Sit", "Meow"};
  std::vector<int> played;
  for (int i = 0; i < 3; ++i) {
    emotes->PlayAnimationsSequentially();
    for (int e : FiredEmotes()) played.push_back(e);
  }
  EXPECT_EQ(played, (std::vector<int>{4, 0, 4}));  // Meow, Sit, Meow
}

}  // namespace
}  // namespace cattest
