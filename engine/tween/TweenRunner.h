#pragma once
// The world's running tweens, advanced in the Tweens phase (see Tween.h for the rules).
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace engine {

struct TweenState;

class TweenRunner final : public Subsystem {
 public:
  explicit TweenRunner(World& world);
  ~TweenRunner() override;

  void Add(std::shared_ptr<TweenState> tween);
  int activeCount() const;
  int KillTweensOf(const Object& target, bool complete);

 private:
  void Advance();

  World& world_;
  int phaseHandler_ = 0;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
