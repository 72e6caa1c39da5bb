/*
 * Runs two tweens on the button's image, an endless scale pulse and a fade to white, from the
 * moment the target notices report the player, and eases both back on the exit notice. isPlaying
 * lets just the first of repeated enter notices start them, and the exit notice clears it for the
 * next visit.
 */
#include "game/hud/AttackButton.h"

#include "engine/math/ColorVector.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kColorTime = 0.5f;
constexpr float kScaleBackTime = 1.0f;

engine::Tween ColorTween(engine::Image& img, engine::Color to) {
  // The getter and setter each hold this pointer by value, because the tween calls them long after
  // this function has returned.
  const engine::Ptr<engine::Image> ref(&img);
  return engine::Tween::ToColor([ref] { return ref->color(); }, [ref](engine::Color c) { ref->SetColor(c); }, to,
                                kColorTime, &img);
}
}  // namespace

void AttackButton::DeclareDependencies(engine::DependencyList& d) { d.Optional(&AttackButton::notices_); }

void AttackButton::OnEnable() {
  if (!notices_) return;
  subscriptions_.Connect(notices_->onPlayerEnter, this, &AttackButton::OnPlayerEnter);
  subscriptions_.Connect(notices_->onPlayerExit, this, &AttackButton::OnPlayerExit);
}

void AttackButton::OnDisable() { subscriptions_.Clear(); }

void AttackButton::Start() { img->SetColor(engine::ToColor(defaultColor)); }

void AttackButton::OnPlayerEnter() {
  if (isPlaying) return;  // raised again every physics step in the volume
  isPlaying = true;
  // With -1 loops the Yoyo swings to scaleFactor and back without end, so the exit has to kill it.
  engine::Tween::Scale(img->transform(), glm::vec3(scaleFactor), scaleTime)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  ColorTween(*img, engine::Color::white);
}

void AttackButton::OnPlayerExit() {
  isPlaying = false;
  // Stop the pulse where it is (and a colour fade still under way), then ease back.
  engine::Tween::KillTweensOf(img->transform());
  engine::Tween::KillTweensOf(*img);
  ColorTween(*img, engine::ToColor(defaultColor));
  engine::Tween::Scale(img->transform(), glm::vec3(1.0f), kScaleBackTime);
}
