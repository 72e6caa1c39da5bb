#pragma once
// Moves the named parts of a low-poly model from its animator's state and parameters,
// by the poses of a PoseLibrary (see PoseLibrary.h for the file and the arithmetic).
// Put it on the model's root; the parts are children found by path.
//
// Once a frame, after the animators have run (LateUpdate): each pose fades towards "in
// force" (its state is the current one, or its parameter is set) or out of it over the
// library's blend time; a pose that comes into force, or whose state is entered anew,
// restarts its cycle. Every part the library names is then set to its rest pose (as it
// was when first posed) plus the weighted sum of the poses' channels. Disabling the
// component puts the parts back to rest. Parts, states and parameters the model or its
// controller lacks are skipped with one warning each.
//
// A model marked with ModelVisibility that nobody saw last frame keeps its poses' clocks
// running, but its parts are set only in the visibility pass, and only when the view volume
// meets the cube the posed model can reach (see ReachRadius): the pass sees what it would
// have seen had every model been posed, and a model comes into view already posed. The
// parts are taken to move only by this component.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/PoseLibrary.h"

namespace engine {

class ModelVisibility;

class ProceduralPose final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("poses", &ProceduralPose::poses)("animator", &ProceduralPose::animator);
  }

  std::shared_ptr<const PoseLibrary> poses;
  Ptr<Animator> animator;  // none: the first animator on this object or above it

  // How much of pose i of the library is in force, 0..1 (0 before the first frame).
  float weight(std::size_t i) const { return i < live_.size() ? live_[i].weight : 0.0f; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  struct Part {
    Ptr<Transform> transform;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};  // this frame's offsets
    glm::vec3 rotation{0.0f};
  };
  struct LivePose {
    int state = -1;      // index in the controller, or -1
    int parameter = -1;  // index in the controller, or -1
    std::vector<int> speedParameters;
    std::vector<int> channelParts;  // index in parts_ per channel, -1 when the model lacks it
    float period = 1.0f;
    bool loop = true;
    float weight = 0.0f;
    float speed = 1.0f;    // this frame's pace, from its speed parameters
    double elapsed = 0.0;  // seconds of its cycle since it came into force
  };

  void Bind(Animator& source);
  int PartIndex(const std::string& path);
  float TargetWeight(const LivePose& live, const std::vector<ParameterValue>& values) const;
  float SpeedFactor(const LivePose& live, const std::vector<ParameterValue>& values) const;
  void Warn(const std::string& what) const;
  void RestoreRest();
  // Sets every part from the poses' weights and clocks as they stand.
  void PoseParts();
  float ReachRadius() const;
  // The world box every renderer below this object stays in, however it is posed.
  Bounds reach() const;

  std::shared_ptr<const PoseLibrary> boundPoses_;
  std::shared_ptr<const AnimatorController> boundController_;
  Ptr<Animator> boundAnimator_;
  Ptr<ModelVisibility> sight_;  // the model it poses, when marked
  float reachRadius_ = 0.0f;    // 0: always posed at once
  std::vector<Part> parts_;
  std::vector<LivePose> live_;
  std::string lastState_;
  int lastStateIndex_ = -1;
  bool atRest_ = true;
};

}  // namespace engine
