#pragma once
// Private to the tween module: one running tween, shared by its handles and the runner.
#include <functional>
#include <memory>

#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {

// The typed part of a tween: reads the start value and sets the value for a progress.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Begin() = 0;
  // Eased progress, 0 = start value, 1 = target value.
  virtual void Apply(float progress) = 0;
};

struct TweenState {
  std::unique_ptr<TweenTrack> track;
  std::weak_ptr<const void> targetLife;
  const Object* target = nullptr;  // compared only while targetLife holds
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<void()> onComplete;

  long long createdFrame = 0;
  double elapsed = 0;
  bool started = false;
  bool finished = false;  // completed, killed or stopped with its target

  bool TargetGone() const { return target && targetLife.expired(); }
  void Advance(float dt);
  void Complete();
  void Kill(bool complete);
};

}  // namespace engine
