// The on-screen controls go while the keyboard or a pad is used and come back with the
// first touch or click, in time for that touch to reach the control under it.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchInput.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/hud/MobileUI.h"

namespace {

using engine::InputDevice;

class ByDevice : public testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    world.Get<engine::RenderWorld>().SetViewportSize(1280, 720);
    // A window without a touch screen starts the input on the keyboard before the scene loads.
    if (startOnKeyboard) world.Get<engine::InputSystem>().NoteDeviceUsed(InputDevice::Keyboard);
    engine::GameObject* root = engine::Instantiate(assets.GetTemplate("TouchControls"));
    controls = &root->transform().Find("Controls")->gameObject();
    Step();
  }
  void Step() { world.Step(1.0f / 50); }
  void PressKey() {
    engine::Input::SetKeyState(engine::KeyCode::W, true);
    Step();
    engine::Input::SetKeyState(engine::KeyCode::W, false);
    Step();
  }
  bool Shown() const { return controls->activeInHierarchy(); }

  engine::Assets assets{engine::Assets::DefaultRoot()};
  engine::World world;
  engine::GameObject* controls = nullptr;
  bool startOnKeyboard = false;
};

struct OnADesktop : ByDevice {
  OnADesktop() { startOnKeyboard = true; }
};

TEST_F(ByDevice, KeysAndPadsHideThemATouchOrClickShowsThem) {
  engine::UiSystem& ui = world.Get<engine::UiSystem>();
  ASSERT_TRUE(Shown()) << "as MobileUI starts them";
  PressKey();
  EXPECT_FALSE(Shown()) << "keyboard";
  EXPECT_EQ(world.Get<engine::InputSystem>().lastDevice(), InputDevice::Keyboard);

  // A tap on the hidden jump button: they come back and the tap reaches it.
  ASSERT_TRUE(ui.TapElement("TouchControls/Controls/Jump"));
  EXPECT_TRUE(Shown());
  bool released = false;
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    released = released || engine::TouchInput::GetButtonUp("Jump");
  }
  EXPECT_TRUE(released) << "the first touch is not lost";

  world.Get<engine::InputSystem>().NoteDeviceUsed(InputDevice::Gamepad);
  EXPECT_FALSE(Shown()) << "pad";
  ui.PointerDown(engine::UiSystem::kMousePointer, {640, 360});
  ui.PointerUp(engine::UiSystem::kMousePointer, {640, 360});
  EXPECT_TRUE(Shown()) << "a click anywhere";
}

// The stick walks and the pad turns the camera through the axes the cat and its camera read.
TEST_F(ByDevice, AFingerOnTheStickOrThePadMovesTheGamesAxes) {
  struct Drag {
    const char* control;
    const char* axis;
  };
  engine::UiSystem& ui = world.Get<engine::UiSystem>();
  std::int64_t finger = 1;
  for (const Drag& drag : {Drag{"Joystick", "HorizontalJoysitck"}, Drag{"CameraPad", "HorizontalJoysitckCamera"}}) {
    const auto placement = ui.PlacementOf(controls->transform().Find(drag.control)->gameObject());
    ASSERT_TRUE(placement) << drag.control;
    const glm::vec2 centre = placement->screen().center();
    ui.PointerDown(finger, centre);
    ui.PointerMove(finger, centre + glm::vec2(30, 0));
    Step();
    EXPECT_GT(engine::TouchInput::GetAxis(drag.axis), 0.0f) << drag.control;
    ui.PointerUp(finger++, centre);
  }
}

TEST_F(ByDevice, ControlsHiddenFromTheStartComeWithATouch) {
  controls->GetComponent<MobileUI>()->state = true;
  controls->SetActive(false);  // as MobileUI's first run does with state set
  PressKey();
  EXPECT_FALSE(Shown());
  world.Get<engine::UiSystem>().PointerDown(engine::UiSystem::kMousePointer, {640, 360});
  EXPECT_TRUE(Shown());
}

TEST_F(OnADesktop, ControlsStartHiddenAndComeWithTheFirstTouch) {
  EXPECT_FALSE(Shown());
  ASSERT_TRUE(world.Get<engine::UiSystem>().TapElement("TouchControls/Controls/Jump"));
  EXPECT_TRUE(Shown());
  bool released = false;
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    released = released || engine::TouchInput::GetButtonUp("Jump");
  }
  EXPECT_TRUE(released) << "the first touch reaches its button";
}

}  // namespace
