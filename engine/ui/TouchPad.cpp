/*
 * Sums a frame's drag distances in motion_ and feeds the running total to the axes, then returns
 * them to zero in EndFrame or OnDisable.
 */
#include "engine/ui/TouchPad.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void TouchPad::OnEnable() {
  AxisControl::OnEnable();
  if (World* world = gameObject().world()) world->Get<UiSystem>().AddPad(*this);
}

void TouchPad::OnDisable() {
  if (World* world = gameObject().world())
    if (auto* ui = world->Find<UiSystem>()) ui->RemovePad(*this);
  fed_ = false;
  motion_ = {0, 0};
  Feed({0, 0});
  AxisControl::OnDisable();
}

void TouchPad::Move(const PointerEvent& e) {
  motion_ += e.delta / e.placement.scale * sensitivity;
  Feed(motion_);
  fed_ = true;
}

void TouchPad::EndFrame() {
  // Without a Move since the last call, the axes are already at rest.
  if (!fed_) return;
  fed_ = false;
  motion_ = {0, 0};
  Feed({0, 0});
}

}  // namespace engine
