#pragma once
// Named virtual axes and buttons that on-screen controls (and game pads) feed and the
// game reads by name.
//
// - A name exists while at least one control has it registered: registering counts up,
//   unregistering counts down, so two controls can share a name.
// - Reading a name nobody registered gives 0 / false.
// - Values and presses are queued and applied together once a frame (Apply), like the
//   keyboard; feeding a name that is not registered does nothing and returns false.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class VirtualControls {
 public:
  void RegisterAxis(const std::string& name);
  void UnregisterAxis(std::string_view name);
  void RegisterButton(const std::string& name);
  void UnregisterButton(std::string_view name);

  bool SetAxisValue(std::string_view name, float value);
  bool PressButton(std::string_view name);
  bool ReleaseButton(std::string_view name);

  // Starts a new frame: clears the down/up flags, then applies the queued changes in order.
  void Apply();

  bool IsAxisRegistered(std::string_view name) const { return axes_.contains(name); }
  bool IsButtonRegistered(std::string_view name) const { return buttons_.contains(name); }
  float Axis(std::string_view name) const;
  bool Held(std::string_view name) const;
  bool WentDown(std::string_view name) const;
  bool WentUp(std::string_view name) const;

 private:
  struct AxisSlot {
    int registrations = 0;
    float value = 0;
  };
  struct ButtonSlot {
    int registrations = 0;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
  };
  struct Change {
    std::string name;
    enum class Kind { AxisValue, Press, Release } kind;
    float value;
  };

  std::map<std::string, AxisSlot, std::less<>> axes_;
  std::map<std::string, ButtonSlot, std::less<>> buttons_;
  std::vector<Change> pending_;
};

}  // namespace engine
