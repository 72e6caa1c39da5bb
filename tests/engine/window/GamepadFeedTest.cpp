// Game controllers reach the game through the virtual controls: sticks, buttons, the
// crouch toggle, several pads, plugging in and out, and sharing names with touch controls.
#include <gtest/gtest.h>

#include "engine/input/VirtualControls.h"
#include "engine/window/GamepadFeed.h"

namespace engine {
namespace {

// The game's pad buttons.
KeyAction PadAction(const char* button, PadButton pad, bool toggles = false) {
  // One string serves as the action's name, its description and the button it works. No keys are
  // bound, so whatever these tests see comes from a pad.
  return {button, button, {}, button, toggles, pad};
}
// Crouch alone toggles; the others are held for as long as their pad button is.
const std::vector<KeyAction> kPadTable = {
    PadAction("Jump", PadButton::South),           PadAction("Attack", PadButton::West),
    PadAction("Crouch", PadButton::East, true),    PadAction("Emote", PadButton::North),
    PadAction("Camera", PadButton::RightShoulder), PadAction("Quest", PadButton::Back)};
// The game's sticks: two names for the walk, and a look scaled per frame.
constexpr float kTurn = 2.5f, kRise = 0.02f;
// One stick feeds two pairs of walk names, so both must be registered and carry the same value.
// The look entries add a scale, 2.5 across and 0.02 up and down.
const std::vector<PadAxis> kPadAxes = {{"HorizontalJoysitck", PadStick::Left, false},
                                       {"VerticalJoystick", PadStick::Left, true},
                                       {"Horizontal", PadStick::Left, false},
                                       {"Vertical", PadStick::Left, true},
                                       {"HorizontalJoysitckCamera", PadStick::Right, false, kTurn},
                                       {"VerticalJoysitckCamera", PadStick::Right, true, kRise}};

// Members are built in the order declared, so the controls and the bindings exist when the feed is
// given them.
struct Pads : testing::Test {
  VirtualControls controls;
  KeyBindings bindings{kPadTable};
  GamepadFeed feed{controls, bindings, kPadAxes};

  // One frame: the pads' states are fed and applied, as before an Input phase.
  void Frame() {
    // Feed passes the pads' states to the controls and Apply makes them readable; edges such as
    // WentDown last until the next pair of calls.
    feed.Feed();
    controls.Apply();
  }
  // A pad with one button down and both sticks at rest; since a state is the whole pad, whatever
  // it does not name counts as let go.
  static PadState Holding(PadButton b) {
    PadState s;
    s[b] = true;
    return s;
  }
};

TEST_F(Pads, NamesExistOnlyWhileAPadIsConnected) {
  EXPECT_FALSE(controls.IsAxisRegistered("HorizontalJoysitck"));
  feed.Connect(7);
  for (const char* axis : {"HorizontalJoysitck", "VerticalJoystick", "Horizontal", "Vertical",
                           "HorizontalJoysitckCamera", "VerticalJoysitckCamera"})
    EXPECT_TRUE(controls.IsAxisRegistered(axis)) << axis;
  for (const char* button : {"Jump", "Attack", "Crouch", "Emote", "Camera", "Quest"})
    EXPECT_TRUE(controls.IsButtonRegistered(button)) << button;
  feed.Connect(8);
  // The names belong to the pads together: they go when the last pad does, not when the first one
  // leaves.
  feed.Disconnect(7);
  EXPECT_TRUE(controls.IsButtonRegistered("Jump")) << "one pad is still there";
  feed.Disconnect(8);
  EXPECT_FALSE(controls.IsButtonRegistered("Jump"));
  EXPECT_FALSE(controls.IsAxisRegistered("Vertical"));
}

struct StickCase {
  friend void PrintTo(const StickCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  glm::vec2 left, right;
  float walkX, walkY, lookX, lookY;
  // Last and with a default, so that only the case that needs it has to name it.
  bool invertLook = false;
};

class Sticks : public Pads, public testing::WithParamInterface<StickCase> {};

TEST_P(Sticks, FeedTheWalkAndLookAxesPastTheDeadZone) {
  const StickCase& c = GetParam();
  feed.Connect(1);
  feed.SetInvertLook(c.invertLook);
  PadState s;
  s.leftStick = c.left;
  s.rightStick = c.right;
  feed.SetState(1, s);
  Frame();
  EXPECT_NEAR(controls.Axis("HorizontalJoysitck"), c.walkX, 1e-4f);
  EXPECT_NEAR(controls.Axis("Horizontal"), c.walkX, 1e-4f);
  EXPECT_NEAR(controls.Axis("VerticalJoystick"), c.walkY, 1e-4f);
  EXPECT_NEAR(controls.Axis("Vertical"), c.walkY, 1e-4f);
  // The table gives deflection before scaling, so a look of 1 to the right is expected as 2.5 on
  // the axis, and -0.5 up and down as -0.01.
  EXPECT_NEAR(controls.Axis("HorizontalJoysitckCamera"), c.lookX * kTurn, 1e-4f);
  EXPECT_NEAR(controls.Axis("VerticalJoysitckCamera"), c.lookY * kRise, 1e-4f);
}

// The dead zone is 0.2 of the stick's reach, and what lies past it is stretched to the full range:
// 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. It goes by the stick's length, not by each axis, so (0.15,
// -0.1), about 0.18 long, is rest, while (0.6, 0.8), of length 1, passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sticks,
    testing::Values(StickCase{"AtRest", {0, 0}, {0, 0}, 0, 0, 0, 0},
                    StickCase{"InsideTheDeadZone", {0.15f, -0.1f}, {0.19f, 0}, 0, 0, 0, 0},
                    StickCase{"FullForward", {0, 1}, {0, 0}, 0, 1, 0, 0},
                    StickCase{"HalfWayPastTheDeadZone", {-0.6f, 0}, {0, -0.6f}, -0.5f, 0, 0, -0.5f},
                    StickCase{"FullLookRight", {0, 0}, {1, 0}, 0, 0, 1, 0},
                    StickCase{"InvertedLookSwapsUpAndDownOnly", {0, 1}, {0.6f, 0.8f}, 0, 1, 0.6f, -0.8f, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Pads, ButtonsAreHeldWhileHeldAndReleasedOnce) {
  feed.Connect(1);
  feed.SetState(1, Holding(PadButton::South));
  Frame();
  EXPECT_TRUE(controls.WentDown("Jump"));
  // The state is not set again: the feed goes on with the last one it was given, so the button
  // stays held without a new press.
  Frame();
  EXPECT_TRUE(controls.Held("Jump"));
  EXPECT_FALSE(controls.WentDown("Jump"));
  feed.SetState(1, PadState{});
  Frame();
  EXPECT_TRUE(controls.WentUp("Jump")) << "the game jumps on release";
  Frame();
  EXPECT_FALSE(controls.WentUp("Jump"));
}

TEST_F(Pads, CrouchTogglesOnEachPress) {
  feed.Connect(1);
  // Each pair is the pad button's state and whether Crouch should then be on. Only a press after a
  // release flips it: on at step 0, kept through two frames of rest, off at step 3, on again at
  // step 5.
  const std::vector<std::pair<bool, bool>> steps = {{true, true},  {false, true},  {false, true},
                                                    {true, false}, {false, false}, {true, true}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    feed.SetState(1, steps[i].first ? Holding(PadButton::East) : PadState{});
    Frame();
    EXPECT_EQ(controls.Held("Crouch"), steps[i].second) << "step " << i;
  }
}

TEST_F(Pads, UnpluggingLetsGoOfWhatItHeldForOnScreenControlsSharingTheNames) {
  // Registered apart from the pad, these names outlive it, so anything the pad left held would
  // still be readable after it is unplugged.
  controls.RegisterButton("Jump");  // the on-screen button
  controls.RegisterButton("Crouch");
  controls.RegisterAxis("VerticalJoystick");
  feed.Connect(1);
  PadState s = Holding(PadButton::South);
  s[PadButton::East] = true;
  s.leftStick = {0, 1};
  feed.SetState(1, s);
  Frame();
  feed.Disconnect(1);
  // Only Apply, with no further Feed: unplugging itself must have let go of the buttons and the
  // stick.
  controls.Apply();
  EXPECT_FALSE(controls.Held("Jump"));
  EXPECT_FALSE(controls.Held("Crouch"));
  EXPECT_FLOAT_EQ(controls.Axis("VerticalJoystick"), 0);
  // The toggle is forgotten as well, or the next pad would start with Crouch on.
  EXPECT_FALSE(feed.toggledOn("Crouch"));
}

TEST_F(Pads, ARestingPadDoesNotOverrideTheOnScreenStick) {
  controls.RegisterAxis("HorizontalJoysitck");
  feed.Connect(1);
  Frame();
  controls.SetAxisValue("HorizontalJoysitck", 0.7f);  // a finger on the screen
  controls.Apply();
  // Two more frames with the pad at rest: if the feed wrote its zero in each frame, the finger's
  // 0.7 would be lost.
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(controls.Axis("HorizontalJoysitck"), 0.7f);
}

TEST_F(Pads, TwoPadsTheFurthestStickAndAnyButton) {
  feed.Connect(1);
  feed.Connect(2);
  PadState a = Holding(PadButton::West), b;
  // Pad 1 is pushed half way to the right and pad 2 fully back, so pad 2's stick is the further
  // one.
  a.leftStick = {0.5f, 0};
  b.leftStick = {0, -1};
  feed.SetState(1, a);
  feed.SetState(2, b);
  Frame();
  EXPECT_FLOAT_EQ(controls.Axis("VerticalJoystick"), -1);
  // The winning stick is taken whole: pad 1's 0.5 is not mixed in, though pad 2 has nothing on
  // this axis. Buttons are joined instead, so Attack counts from either pad.
  EXPECT_FLOAT_EQ(controls.Axis("HorizontalJoysitck"), 0);
  EXPECT_TRUE(controls.Held("Attack"));
  feed.Disconnect(1);
  Frame();
  EXPECT_FALSE(controls.Held("Attack")) << "the pad holding it went";
}

TEST_F(Pads, ButtonsHeldThroughThePauseCountOnlyOnceLetGo) {
  feed.Connect(1);
  // Called before the pad reports South as down: the button is then ignored until a frame sees it
  // up, and neither that press nor its release reaches the game.
  feed.IgnoreHeldButtons();
  feed.SetState(1, Holding(PadButton::South));  // still down from confirming the menu
  Frame();
  feed.SetState(1, PadState{});
  Frame();
  EXPECT_FALSE(controls.WentDown("Jump"));
  EXPECT_FALSE(controls.WentUp("Jump"));
  // Let go once, the button counts again from this press on.
  feed.SetState(1, Holding(PadButton::South));
  Frame();
  EXPECT_TRUE(controls.WentDown("Jump"));
}

}  // namespace
}  // namespace engine
