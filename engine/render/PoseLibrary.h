#pragma once
// How a low-poly model moves, as data: poses that add offsets and waves to the model's
// named parts while its animator is in a state or while a parameter is set. Read from a
// JSON file (an asset, shared by every model that uses it) and played by ProceduralPose.
//
//   {
//     "blendTime": 0.2,                       // seconds to fade a pose in or out (default 0.2)
//     "poses": [
//       {"state": "Walk",                     // in force while the animator is in this state,
//        "speedParameters": ["WalkX", "WalkY"],  // swings and pace scale with their length (to 1)
//        "parts": {
//          "LegFL": {"rotationSwing": [35, 0, 0]},
//          "LegFR": {"rotationSwing": [35, 0, 0], "phase": 0.5},
//          "Body":  {"positionSwing": [0, 0.02, 0], "cycles": 2}
//        }},
//       {"parameter": "Crouching",            // or while this parameter is set: a bool or trigger
//        "parts": {"Body": {"position": [0, -0.1, 0]}}},  // is on/off, a float weighs 0..1
//       {"state": "Jump", "period": 0.6, "loop": false,
//        "parts": {"Body": {"rotationSwing": [-20, 0, 0], "cycles": 0.5}}}
//     ]
//   }
//
// A part is a child of the posed object by path ("Head", "Body/Tail"). Each channel gives
// the part, on top of its rest pose,
//   offset + swing * sin(2 pi (cycles * t + phase))
// for its position (units, in the parent's frame) and its rotation (Euler degrees, the
// engine's order), where t counts the pose's cycles since it came into force: one cycle
// lasts "period" seconds (default: the state's length, else 1 s). A pose with "loop": false
// (default: the state's own loop flag; parameter poses loop) stops at t = 1. Poses in force
// together add up. Unknown keys are refused.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct PoseChannel {
  std::string part;
  glm::vec3 position{0.0f};
  glm::vec3 positionSwing{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec3 rotationSwing{0.0f};
  float cycles = 1.0f;
  float phase = 0.0f;  // in cycles
};

struct Pose {
  std::string state;      // set for a state pose
  std::string parameter;  // set for a parameter pose
  std::optional<float> period;
  std::optional<bool> loop;
  std::vector<std::string> speedParameters;
  std::vector<PoseChannel> channels;
};

class PoseLibrary {
 public:
  // Throws SceneDataError naming the file, the pose and the field at fault.
  static std::shared_ptr<const PoseLibrary> LoadAsset(const std::string& fullPath);
  // The same from text already read; `fileName` is used in errors.
  static std::shared_ptr<const PoseLibrary> Parse(std::string_view json, const std::string& fileName);

  const std::string& file() const { return file_; }
  float blendTime() const { return blendTime_; }
  const std::vector<Pose>& poses() const { return poses_; }

 private:
  friend class PoseReader;
  std::string file_;
  float blendTime_ = 0.2f;
  std::vector<Pose> poses_;
};

}  // namespace engine
