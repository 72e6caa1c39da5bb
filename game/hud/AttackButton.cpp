#include "game/hud/AttackButton.h"

#include "engine/di/Container.h"
#include "engine/math/ColorVector.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kColorTime = 0.5f;
constexpr float kScaleBackTime = 1.0f;

engine::Tween ColorTween(engine::Image& img, engine::Color to) {
  const engine::Ptr<engine::Image> ref(&img);
  return engine::Tween::ToColor([ref] { return ref->color(); }, [ref](engine::Color c) { ref->SetColor(c); }, to,
                                kColorTime, &img);
}
}  // namespace

void AttackButton::InjectDependencies(engine::Container& container) {
  Construct(container.TryResolve<TargetNotices>());
}

void AttackButton::OnEnable() {
  if (!notices_) return;
  subscriptions_.Connect(notices_->onPlayerEnter, this, &AttackButton::OnPlayerEnter);
  subscriptions_.Connect(notices_->onPlayerExit, this, &AttackButton::OnPlayerExit);
}

void AttackButton::OnDisable() { subscriptions_.Clear(); }

void AttackButton::Start() { _img->SetColor(engine::ToColor(_defaultColor)); }

void AttackButton::OnPlayerEnter() {
  if (_isPlaying) return;  // raised again every physics step in the volume
  _isPlaying = true;
  engine::Tween::Scale(_img->transform(), glm::vec3(_scaleFactor), _scaleTime)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  ColorTween(*_img, engine::Color::white);
}

void AttackButton::OnPlayerExit() {
  _isPlaying = false;
  // Stop the pulse where it is (and a colour fade still under way), then ease back.
  engine::Tween::KillTweensOf(_img->transform());
  engine::Tween::KillTweensOf(*_img);
  ColorTween(*_img, engine::ToColor(_defaultColor));
  engine::Tween::Scale(_img->transform(), glm::vec3(1.0f), kScaleBackTime);
}
