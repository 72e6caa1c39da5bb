#pragma once
// Makes the model under this object count as one renderer for visibility notices: when
// the first of its renderers comes into the main camera's view, every component of this
// object gets OnBecameVisible, and OnBecameInvisible once the last has left. Switched off,
// it sends nothing and starts unseen when switched on again. Put it on the root of a car or
// a pedestrian whose parts are child objects. A renderer on this same object sends no notices of its
// own; renderers further down still do to their own objects. A renderer belongs to the
// nearest such object at or above it when it starts.
#include "engine/core/Component.h"
#include "engine/render/RenderWorld.h"

namespace engine {

class ModelVisibility final : public Component {
 public:
  // Whether the main camera saw any of the model in the last visibility pass.
  bool isVisible() const { return visible_; }

  ~ModelVisibility() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  RenderWorldEntry<ModelVisibility> entry_;
  bool visible_ = false;
  bool seen_ = false;  // during a pass
};

}  // namespace engine
