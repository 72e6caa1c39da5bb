// Held / down-this-frame / up-this-frame over frames, for keys and for virtual buttons,
// which follow the same rules.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"

namespace engine {
namespace {

struct Reading {
  bool held = false, down = false, up = false;
  bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
  return out << (r.held ? "held " : "") << (r.down ? "down " : "") << (r.up ? "up " : "") << "|";
}

// One way of pressing something and of reading it back.
struct Device {
  friend void PrintTo(const Device& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<void()> setUp;
  std::function<void(bool down)> feed;
  std::function<Reading()> read;
};

const Device kDevices[] = {
    {"key", [] {}, [](bool down) { Input::SetKeyState(KeyCode::E, down); },
     [] {
       return Reading{Input::GetKey(KeyCode::E), Input::GetKeyDown(KeyCode::E), Input::GetKeyUp(KeyCode::E)};
     }},
    {"button", [] { TouchInput::RegisterButton("Jump"); },
     [](bool down) { down ? TouchInput::PressButton("Jump") : TouchInput::ReleaseButton("Jump"); },
     [] {
       return Reading{TouchInput::GetButton("Jump"), TouchInput::GetButtonDown("Jump"),
                      TouchInput::GetButtonUp("Jump")};
     }},
};

// Reads the device in Update, as game code does, and presses it during one frame's Update.
struct DeviceProbe : Component {
  const Device* device = nullptr;
  int pressDuringFrame = 0;
  std::vector<Reading> readings;
  void Update() override {
    readings.push_back(device->read());
    if (static_cast<int>(readings.size()) == pressDuringFrame) device->feed(true);
  }
};

struct Frame {
  std::vector<bool> before;  // fed before the frame, in order
  Reading expected;
};

class PressTiming : public testing::TestWithParam<Device> {};

TEST_P(PressTiming, StateChangesLastExactlyOneFrame) {
  const Device& device = GetParam();
  World world;
  device.setUp();
  auto* probe = world.CreateObject("probe")->AddComponent<DeviceProbe>();
  probe->device = &device;
  probe->pressDuringFrame = 8;

  const std::vector<Frame> frames = {
      {{true}, {true, true, false}},         // 1 pressed
      {{}, {true, false, false}},            // 2 still held
      {{true}, {true, false, false}},        // 3 repeat press changes nothing
      {{false}, {false, false, true}},       // 4 released
      {{}, {false, false, false}},           // 5 up lasted one frame
      {{true, false}, {false, true, true}},  // 6 pressed and released between frames
      {{}, {false, false, false}},           // 7
      {{}, {false, false, false}},           // 8 pressed during this frame's Update...
      {{}, {true, true, false}},             // 9 ...seen from the next
      {{false, true}, {true, true, true}},   // 10 released and pressed again between frames
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (bool down : frames[i].before) device.feed(down);
    world.Step(1.0f / 60);
    EXPECT_EQ(probe->readings.back(), frames[i].expected) << device.name << " frame " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, PressTiming, testing::ValuesIn(kDevices),
                         [](const testing::TestParamInfo<Device>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
