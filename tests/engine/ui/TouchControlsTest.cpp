/*
 * Drives the on-screen stick, buttons and camera pad with made-up fingers and reads the result
 * back through TouchInput, by the names a game would use. Pointer calls are made first and a step
 * of the world follows, after which axes and button edges are read; an edge such as "went down"
 * holds for a single frame. The later tests send taps by element path, directly or from an input
 * script, and these must pass the same hit testing as a finger. Each test builds a fresh world
 * with its own controls.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TapHandler.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/VirtualButton.h"

namespace {

using engine::TouchInput;
using uitest::UiWorld;

// Pointer ids are arbitrary numbers that tell fingers apart; they need not start at zero or follow
// on from each other.
constexpr std::int64_t kFinger1 = 11, kFinger2 = 12;

// The on-screen set: a stick at (300, 300), Jump at (1600, 300), the camera pad on the top right.
struct Controls : UiWorld {
  Controls() {
    auto* stickObject = Panel("Stick", nullptr, At({300, 300}, {200, 200}));
    auto* knob = Panel("Knob", stickObject, {})->GetComponent<engine::RectTransform>();
    // The knob lies over the middle of the stick, so it must let pointers through, or a press at
    // the centre would hit the knob's image instead of the stick's.
    knob->GetComponent<engine::Image>()->raycastTarget = false;
    stick = stickObject->AddComponent<engine::Joystick>();
    stick->handle = knob;
    Named(*stick, "HorizontalJoysitck", "VerticalJoystick");
    auto* jumpObject = Panel("Jump", nullptr, At({1600, 300}, {150, 150}));
    jumpObject->AddComponent<engine::VirtualButton>();
    jumpObject->GetComponent<engine::VirtualButton>()->buttonName = "Jump";
    jumpObject->SetActive(false);  // registers its name as it wakes
    jumpObject->SetActive(true);
    jump = jumpObject->GetComponent<engine::VirtualButton>();
    pad = Panel("Pad", nullptr, At({1400, 800}, {800, 400}))->AddComponent<engine::TouchPad>();
    // Axis units per pixel of motion: 30 pixels in a frame read as 3.
    pad->sensitivity = 0.1f;
    Named(*pad, "HorizontalJoysitckCamera", "VerticalJoysitckCamera");
  }
  // The axes a control feeds, as scene data names them; taken up as it wakes again.
  static void Named(engine::AxisControl& control, const char* horizontal, const char* vertical) {
    control.horizontalAxis = horizontal;
    control.verticalAxis = vertical;
    // The names were changed after the component was added, so the object is put to sleep and
    // woken for the control to take them up.
    control.gameObject().SetActive(false);
    control.gameObject().SetActive(true);
  }
  glm::vec2 Axes() const {
    return {TouchInput::GetAxis("HorizontalJoysitck"), TouchInput::GetAxis("VerticalJoystick")};
  }

  // Filled in by the constructor and used by the tests to reach the controls; this struct does not
  // free them.
  engine::Joystick* stick;
  engine::VirtualButton* jump;
  engine::TouchPad* pad;
};

TEST(TouchControls, StickOffsetBecomesAxisValues) {
  struct Case {
    glm::vec2 offset;  // from the stick's centre, in pixels (= canvas units here)
    float deadZone;
    glm::vec2 expected;
  };
  // Each part of a unit vector at 45 degrees, about 0.707: a drag beyond the rim keeps its
  // direction and is cut to length 1.
  const float diagonal = std::sqrt(0.5f);
  // The stick is 200 wide, so 100 pixels from its centre is full deflection: 50 gives 0.5 and 300
  // is cut to 1. With a dead zone of 0.2, the offset (10, 10) has length 0.14 and reads as rest,
  // while 30 pixels give a plain 0.3, not rescaled from the dead zone's edge.
  const Case cases[] = {
      {{0, 0}, 0, {0, 0}},      {{50, 0}, 0, {0.5f, 0}},
      {{0, 99}, 0, {0, 0.99f}}, {{-60, -80}, 0, {-0.6f, -0.8f}},
      {{300, 0}, 0, {1, 0}},    {{-200, 200}, 0, {-diagonal, diagonal}},
      {{10, 10}, 0.2f, {0, 0}}, {{30, 0}, 0.2f, {0.3f, 0}},
  };
  for (const Case& c : cases) {
    // A new world for each case, so no finger or axis value is left over from the one before.
    Controls ui;
    ui.stick->deadZone = c.deadZone;
    const glm::vec2 centre{300, 300};
    // Pressed at the centre, then dragged: only a press on the stick steers it.
    ui.ui().PointerDown(kFinger1, centre);
    ui.ui().PointerMove(kFinger1, centre + c.offset);
    ui.Step();
    const std::string label = std::to_string(c.offset.x) + "," + std::to_string(c.offset.y);
    EXPECT_NEAR(ui.Axes().x, c.expected.x, 1e-4f) << label;
    EXPECT_NEAR(ui.Axes().y, c.expected.y, 1e-4f) << label;
    const glm::vec2 knob = ui.stick->handle->anchoredPosition;
    // Holds even for a drag of 300 pixels: the knob stops at the rim, 100 from the centre, with a
    // little room for rounding.
    EXPECT_LE(glm::length(knob), 100.0f + 1e-3f) << label << ": the knob stays on the stick";

    ui.ui().PointerUp(kFinger1, centre + c.offset);
    ui.Step();
    EXPECT_EQ(ui.Axes(), glm::vec2(0)) << label << ": released, the stick recentres";
    EXPECT_EQ(ui.stick->handle->anchoredPosition, glm::vec2(0)) << label;
  }
}

TEST(TouchControls, StickAndButtonAtOnceWithTwoFingers) {
  Controls ui;
  ui.ui().PointerDown(kFinger1, {300, 300});
  // Moved 50 up out of a reach of 100, hence the 0.5 expected on the vertical axis.
  ui.ui().PointerMove(kFinger1, {300, 350});
  ui.ui().PointerDown(kFinger2, {1600, 300});
  ui.Step();
  EXPECT_NEAR(ui.Axes().y, 0.5f, 1e-4f);
  // In the frame of the press both hold; in the next one only GetButton does.
  EXPECT_TRUE(TouchInput::GetButtonDown("Jump"));
  EXPECT_TRUE(TouchInput::GetButton("Jump"));

  // A third finger landing on the stick does not take it over.
  ui.ui().PointerDown(3, {300, 200});
  ui.ui().PointerMove(kFinger2, {1000, 300});  // the button's finger wanders off: still held
  ui.Step();
  EXPECT_NEAR(ui.Axes().y, 0.5f, 1e-4f);
  EXPECT_TRUE(TouchInput::GetButton("Jump"));
  EXPECT_FALSE(TouchInput::GetButtonDown("Jump"));

  ui.ui().PointerUp(kFinger1, {300, 350});
  ui.Step();
  // The third finger is still down on the screen here, and the stick rests all the same: it
  // followed the finger that first pressed it.
  EXPECT_EQ(ui.Axes(), glm::vec2(0));
  EXPECT_TRUE(TouchInput::GetButton("Jump"));

  ui.ui().PointerUp(kFinger2, {1000, 300});
  ui.Step();
  EXPECT_TRUE(TouchInput::GetButtonUp("Jump"));
  EXPECT_FALSE(TouchInput::GetButton("Jump"));
}

TEST(TouchControls, HidingAHeldButtonReleasesIt) {
  Controls ui;
  ui.ui().PointerDown(kFinger2, {1600, 300});
  ui.Step();
  ASSERT_TRUE(TouchInput::GetButton("Jump"));
  // Put to sleep with the finger still on it, the button must let go by itself, or Jump would stay
  // held with nothing left to release it.
  ui.jump->gameObject().SetActive(false);
  ui.Step();
  EXPECT_FALSE(TouchInput::GetButton("Jump"));
  ui.ui().PointerUp(kFinger2, {1600, 300});  // the finger lifts later: nothing more happens
  ui.jump->gameObject().SetActive(true);
  ui.Step();
  EXPECT_FALSE(TouchInput::GetButton("Jump"));
  // The late lift must not show up as a second release once the button is awake again.
  EXPECT_FALSE(TouchInput::GetButtonUp("Jump"));
}

TEST(TouchControls, PadGivesTheMotionOfEachFrame) {
  Controls ui;
  const auto camera = [] {
    return glm::vec2(TouchInput::GetAxis("HorizontalJoysitckCamera"), TouchInput::GetAxis("VerticalJoysitckCamera"));
  };
  // Both moves fall within one frame and are added up: from (1400, 800) to (1430, 790) is (30,
  // -10), and times the sensitivity of 0.1 that is (3, -1).
  ui.ui().PointerDown(kFinger1, {1400, 800});
  ui.ui().PointerMove(kFinger1, {1420, 800});
  ui.ui().PointerMove(kFinger1, {1430, 790});
  ui.Step();
  EXPECT_NEAR(camera().x, 3.0f, 1e-4f);
  EXPECT_NEAR(camera().y, -1.0f, 1e-4f);
  ui.Step();
  EXPECT_EQ(camera(), glm::vec2(0)) << "no motion in a frame reads as rest";
  ui.ui().PointerMove(kFinger1, {1430, 800});
  ui.Step();
  EXPECT_NEAR(camera().y, 1.0f, 1e-4f);
  // Motion of a finger that pressed elsewhere does not turn the camera.
  ui.ui().PointerUp(kFinger1, {1430, 800});
  // The pad covers x 1000 to 1800 and y 600 to 1000, so this press lies below it, though the drag
  // then ends at its centre.
  ui.ui().PointerDown(kFinger2, {1000, 100});
  ui.ui().PointerMove(kFinger2, {1400, 800});
  ui.Step();
  EXPECT_EQ(camera(), glm::vec2(0));
}

// A custom control that counts its taps.
class TapCounter final : public engine::Component, public engine::TapHandler {
 public:
  // Reached only through hit testing, so the count tells whether a scripted tap got to this
  // element.
  void OnTap() override { ++taps; }
  int taps = 0;
};

TEST(TouchControls, ScriptedTapsGoThroughHitTesting) {
  Controls ui;
  auto* crouch = ui.Panel("Crouch", nullptr, UiWorld::At({1800, 500}, {100, 100}))->AddComponent<TapCounter>();
  // Lies on top of Crouch at the same centre, but lets pointers through, so the tap on Crouch
  // still lands.
  ui.Panel("Cover", nullptr, UiWorld::At({1800, 500}, {40, 40}))->GetComponent<engine::Image>()->raycastTarget = false;
  auto* lockedGroup = ui.Element("Locked", nullptr, UiWorld::At({1000, 100}, {100, 100}));
  // Set on the parent and not on the element tapped: the group's setting must hold for what lies
  // inside it.
  lockedGroup->AddComponent<engine::CanvasGroup>()->interactable = false;
  auto* locked = ui.Panel("Inside", lockedGroup, {})->AddComponent<TapCounter>();

  auto& input = ui.world.Get<engine::InputSystem>();
  // Times count from the start of the script. The first frame ends at 0.0167 and takes both taps
  // at 0.01; the one at 0.03 is due by the end of the second, at 0.0333.
  input.PlayScript(engine::InputScript::Parse(
      "0.01 tap Canvas/Jump\n0.01 tap Canvas/Crouch\n0.03 tap Canvas/Locked/Inside\n", "taps.txt"));
  ui.Step();  // t = 1/60: both taps land
  EXPECT_TRUE(TouchInput::GetButtonDown("Jump"));
  EXPECT_EQ(crouch->taps, 1) << "released at the end of the frame";
  ui.Step();
  EXPECT_TRUE(TouchInput::GetButtonUp("Jump"));
  EXPECT_FALSE(TouchInput::GetButton("Jump"));
  ui.Step();
  EXPECT_EQ(locked->taps, 0) << "not interactable: shown, tapped, ignored";
  EXPECT_EQ(crouch->taps, 1);
}

TEST(TouchControls, TapsOnElementsThatCannotBeTouchedAreRefused) {
  Controls ui;
  ui.Panel("Hidden", nullptr, UiWorld::At({900, 900}, {100, 100}))->SetActive(false);
  ui.Panel("Under", nullptr, UiWorld::At({900, 500}, {100, 100}));
  // Same centre as Under and larger, so it covers it wholly, and a tap aimed at Under would hit
  // this one.
  ui.Panel("Over", nullptr, UiWorld::At({900, 500}, {120, 120}));
  ui.Panel("Offscreen", nullptr, UiWorld::At({-500, 500}, {100, 100}));
  ui.world.CreateObject("Loose");  // not under a canvas
  for (const char* path :
       {"Canvas/Hidden", "Canvas/Under", "Canvas/Offscreen", "Canvas/Missing", "Loose", "Elsewhere/Jump", ""})
    EXPECT_FALSE(ui.ui().TapElement(path)) << path;
  EXPECT_TRUE(ui.ui().TapElement("Canvas/Over"));
  EXPECT_TRUE(ui.ui().TapElement("Canvas/Stick/Knob")) << "what the finger hits is the stick, which holds the knob";

  auto& input = ui.world.Get<engine::InputSystem>();
  input.PlayScript(engine::InputScript::Parse("0 tap Canvas/Hidden\n", "refused.txt"));
  try {
    ui.Step();
    // Reached only if the step returned without throwing, which would mean that the script had
    // gone on past a refused tap.
    ADD_FAILURE() << "the tap was taken";
  } catch (const engine::InputScriptError& e) {
    // The message must name the script and its line, so that whoever wrote the script can find the
    // tap.
    EXPECT_NE(std::string(e.what()).find("refused.txt:1"), std::string::npos) << e.what();
  }
}

}  // namespace
