#include "game/world/Bobbing.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Bobbing::Start() {
  rect_ = gameObject().GetComponent<engine::RectTransform>();
  if (rect_) restAnchored_ = rect_->anchoredPosition;
  restLocal_ = transform().localPosition();
}

void Bobbing::Update() {
  // A bounce, not a sway: always on the side of the rest position that height points to.
  const double phase = 2.0 * std::numbers::pi * cyclesPerSecond * engine::Time::time();
  const auto lift = static_cast<float>(height * std::abs(std::sin(phase)));
  if (rect_)
    rect_->anchoredPosition = restAnchored_ + glm::vec2(0.0f, lift);
  else
    transform().SetLocalPosition(restLocal_ + glm::vec3(0.0f, lift, 0.0f));
}
