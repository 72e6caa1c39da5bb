// A controller plugged in and out during play, through SDL's own virtual device.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/VirtualControls.h"
#include "engine/window/SdlGamepads.h"

namespace engine {
namespace {

// Fixture that runs a frame loop by hand against a virtual SDL controller. SetUp starts SDL's
// events and then builds the pads; each Frame() moves input from SDL through the pads into
// controls, where the test reads it. The pads are given controls and bindings, so they stand after
// both and are destroyed first.
struct SdlPads : testing::Test {
  VirtualControls controls;
  KeyBindings bindings{{{"Jump", "jump", {}, "Jump", false, PadButton::South}}};
  std::optional<SdlGamepads> pads;

  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");  // only the virtual device, whatever is plugged in here
    // A skip leaves pads empty; TearDown still runs, and resetting an empty optional does nothing.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
    pads.emplace(controls, bindings, std::vector<PadAxis>{{"VerticalJoystick", PadStick::Left, true}});
  }
  void TearDown() override {
    // The pads must go while SDL is still up.
    pads.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // What the window does each frame: hand the events over, then read the pads.
  std::vector<SdlGamepads::MenuButton> Frame() {
    std::vector<SdlGamepads::MenuButton> menu;
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (auto button = pads->HandleEvent(event)) menu.push_back(*button);
    pads->Feed(false);
    controls.Apply();
    return menu;
  }
  static int PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // The test passes controller axis and button values as raw joystick indexes, so the device
    // needs that many of each.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    return SDL_JoystickAttachVirtualEx(&desc);
  }
};

TEST_F(SdlPads, PluggingInAndOutDuringPlay) {
  Frame();
  EXPECT_EQ(pads->connected(), 0);
  const int index = PlugIn();
  ASSERT_GE(index, 0) << SDL_GetError();
  Frame();
  ASSERT_EQ(pads->connected(), 1);
  // SDL finds a joystick by instance id only once it is opened. The test never opens it, so a
  // non-null result shows that the pads did.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(stick, nullptr);

  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away: forward
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
  const auto menu = Frame();
  EXPECT_FLOAT_EQ(controls.Axis("VerticalJoystick"), 1);
  EXPECT_TRUE(controls.Held("Jump"));
  EXPECT_NE(std::find(menu.begin(), menu.end(), SdlGamepads::MenuButton::Start), menu.end());

  SDL_JoystickDetachVirtual(index);
  Frame();
  EXPECT_EQ(pads->connected(), 0);
  // The stick and button were never released, so unplugging alone must clear them.
  EXPECT_FALSE(controls.IsButtonRegistered("Jump"));
  EXPECT_FLOAT_EQ(controls.Axis("VerticalJoystick"), 0);

  ASSERT_GE(PlugIn(), 0) << SDL_GetError();
  Frame();
  EXPECT_EQ(pads->connected(), 1) << "a pad plugged in again is taken up again";
}

}  // namespace
}  // namespace engine
