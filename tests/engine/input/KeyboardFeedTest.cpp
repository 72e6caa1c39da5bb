// The keyboard's shortcuts for the on-screen buttons: each key drives its button in the
// frame it changes, crouch toggles, a resting keyboard leaves other sources alone, scripts
// press them like a player would, and the feed lets go when it goes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyboardFeed.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/TouchInput.h"
#include "engine/input/VirtualControls.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60;
// Quest has a shortcut as well, tested further down, but is not part of this list.
const std::vector<const char*> kButtons = {"Jump", "Attack", "Crouch", "Emote", "Camera"};

enum class Act { None, Press, Release, Tap };  // Tap: down and up before one frame

struct Step {
  Act act;
  // Independent of each other: a key that goes down and up before the frame gives down and up
  // together while held is false.
  bool held, down, up;  // the button in the frame after the act
};

struct ShortcutCase {
  const char* name;
  KeyCode key;
  const char* button;
  std::vector<Step> steps;
};
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

// The steps run one after another in one world, so each row builds on the one before. The None
// rows show that down and up last a single frame.
const std::vector<Step> kWhileHeld = {{Act::Press, true, true, false},    {Act::None, true, false, false},
                                      {Act::Release, false, false, true}, {Act::None, false, false, false},
                                      {Act::Tap, false, true, true},      {Act::None, false, false, false}};
// Only the press counts: it flips the button, and the release changes nothing. A Tap therefore
// flips it once, which is why the first Tap gives held and down without up, and the second gives
// up alone.
const std::vector<Step> kToggle = {{Act::Press, true, true, false},  {Act::Release, true, false, false},
                                   {Act::Press, false, false, true}, {Act::Release, false, false, false},
                                   {Act::Tap, true, true, false},    {Act::Tap, false, false, true}};

class Shortcuts : public testing::TestWithParam<ShortcutCase> {};

TEST_P(Shortcuts, DriveTheirButtonInTheFrameTheKeyChanges) {
  const ShortcutCase& c = GetParam();
  // No button is registered here; the first shortcut key has to bring that about.
  World world;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& s = c.steps[i];
    if (s.act == Act::Press || s.act == Act::Tap) Input::SetKeyState(c.key, true);
    // For a Tap both changes are made before the step, so the press must survive although the key
    // is already up when the frame begins.
    if (s.act == Act::Release || s.act == Act::Tap) Input::SetKeyState(c.key, false);
    world.Step(kDt);
    EXPECT_EQ(TouchInput::GetButton(c.button), s.held) << "step " << i;
    EXPECT_EQ(TouchInput::GetButtonDown(c.button), s.down) << "step " << i;
    EXPECT_EQ(TouchInput::GetButtonUp(c.button), s.up) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, Shortcuts,
                         testing::Values(ShortcutCase{"SpaceJumps", KeyCode::Space, "Jump", kWhileHeld},
                                         ShortcutCase{"FAttacks", KeyCode::F, "Attack", kWhileHeld},
                                         ShortcutCase{"CTogglesCrouch", KeyCode::C, "Crouch", kToggle},
                                         ShortcutCase{"QEmotes", KeyCode::Q, "Emote", kWhileHeld},
                                         ShortcutCase{"VSwitchesTheCamera", KeyCode::V, "Camera", kWhileHeld},
                                         ShortcutCase{"EnterTakesTheQuest", KeyCode::Return, "Quest", kWhileHeld}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Shortcuts, KeysTheGameReadsItselfPressNoButton) {
  World world;
  for (const char* button : kButtons) TouchInput::RegisterButton(button);  // the on-screen set
  const KeyCode own[] = {KeyCode::E, KeyCode::W, KeyCode::S,         KeyCode::UpArrow,    KeyCode::DownArrow,
                         KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::R,
                         KeyCode::T, KeyCode::Y, KeyCode::U,         KeyCode::I,          KeyCode::O};
  // All fifteen keys are held in the same frame, so a single wrong mapping to one of the listed
  // buttons is enough to fail.
  for (KeyCode key : own) Input::SetKeyState(key, true);
  world.Step(kDt);
  for (const char* button : kButtons) EXPECT_FALSE(TouchInput::GetButton(button)) << button;
}

TEST(Shortcuts, ARestingKeyboardDoesNotCancelAFingerOnTheButton) {
  World world;
  TouchInput::RegisterButton("Jump");
  TouchInput::RegisterButton("Crouch");
  // Without this the test could pass merely because the feed had not started yet. Once F has been
  // pressed and released the feed is at work, and it must pass on changes only; if it sent the
  // state of every key each frame, the resting Space would let go of the finger's Jump.
  Input::SetKeyState(KeyCode::F, true);  // the keyboard has been used
  world.Step(kDt);
  Input::SetKeyState(KeyCode::F, false);
  world.Step(kDt);
  TouchInput::PressButton("Jump");
  TouchInput::PressButton("Crouch");
  for (int i = 0; i < 3; ++i) world.Step(kDt);
  EXPECT_TRUE(TouchInput::GetButton("Jump"));
  EXPECT_TRUE(TouchInput::GetButton("Crouch"));
}

TEST(Shortcuts, AScriptedSpacePressesJump) {
  World world;
  // With steps of 0.025 the press is due in the second frame and the release in the fourth. The
  // button follows in those same frames, so scripted keys have to be in place before the shortcuts
  // are read.
  world.Get<InputSystem>().PlayScript(InputScript::Parse("0.05 key down Space\n0.1 key up Space\n", "jump.txt"));
  std::vector<std::string> frames;
  for (int i = 0; i < 5; ++i) {
    world.Step(0.025f);
    frames.push_back(std::string(TouchInput::GetButton("Jump") ? "held " : "") +
                     (TouchInput::GetButtonUp("Jump") ? "up" : ""));
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"", "held ", "held ", "up", ""}));
}

TEST(KeyboardFeed, RegistersAtTheFirstShortcutAndLetsGoWhenItGoes) {
  // Declared outside the feed's scope, so that the controls can be looked at after the feed is
  // gone.
  VirtualControls controls;
  KeyboardState keys;
  controls.RegisterButton("Jump");  // the on-screen button keeps its name
  // One frame by hand, and the order matters: queued keys become this frame's state, the feed
  // turns them into button changes, and Apply makes those visible. Feeding before keys.Apply would
  // show each key a frame late.
  auto frame = [&](KeyboardFeed& feed) {
    keys.Apply();
    feed.Feed(keys);
    controls.Apply();
  };
  const KeyBindings bindings;
  {
    KeyboardFeed feed(controls, bindings);
    keys.Queue(KeyCode::E, true);
    frame(feed);
    EXPECT_FALSE(controls.IsButtonRegistered("Attack")) << "E is not a shortcut";
    keys.Queue(KeyCode::Space, true);
    keys.Queue(KeyCode::C, true);
    frame(feed);
    for (const char* button : kButtons) EXPECT_TRUE(controls.IsButtonRegistered(button)) << button;
    // Stops the test if Jump is not held, since the release checked below would then prove
    // nothing.
    ASSERT_TRUE(controls.Held("Jump"));
  }
  // Space was never released, so the button can only go up because the feed ended. The release
  // needs this Apply to show, like any other change.
  controls.Apply();
  EXPECT_FALSE(controls.Held("Jump"));
  EXPECT_TRUE(controls.WentUp("Jump"));
  // Jump is left out because it was registered before the feed existed; only the names the feed
  // added itself go with it.
  for (const char* button : {"Attack", "Crouch", "Emote", "Camera"})
    EXPECT_FALSE(controls.IsButtonRegistered(button)) << button;
}

}  // namespace
}  // namespace engine
