#pragma once
// Tweens: a value moved from where it is to a target value over a duration, with an
// easing, through a getter and a setter. Each function returns a handle for settings,
// the completion callback and Kill; the runner of the current world owns the tween.
//
//   Tween::Scale(button->transform(), {1.1f, 1.1f, 1.1f}, 0.5f)
//       .SetEase(Ease::InOutSine)
//       .SetLoops(-1, LoopType::Yoyo);
//   Tween::ToColor([img] { return img->color; }, [img](Color c) { img->color = c; },
//                  Color::red, 0.3f, img);
//   Tween::Member(*img, &Image::color, Color::white, 0.5f);  // the same, for a public member
//   Tween::KillTweensOf(button->transform());                // stops the pulse where it is
//
// Rules:
// - Tweens advance once per frame in the Tweens phase on scaled game time. Time counts
//   from creation: a tween made before a frame moves by that frame's deltaTime, one made
//   during a frame first moves in the next.
// - The start value is read when the tween starts (after its delay), never in the call.
// - Default easing OutQuad, one play, no delay. A duration of 0 completes at once.
// - SetLoops(n, type): n plays, -1 = endless. Restart jumps back to the start value for
//   each play; Yoyo goes there and back, each way being one play.
// - Kill(false) stops the tween where it is and calls nothing; Kill(true) sets the value
//   a finished tween would have (the target value for endless loops) and calls OnComplete.
// - A tween given a target object stops silently, without touching the value, once that
//   object is destroyed. Handles of finished or killed tweens are inert.
// - KillTweensOf(target) kills (or completes) every running tween made with that target.
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Easing.h"

namespace engine {

class Transform;
struct TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  Tween() = default;  // inert

  static Tween ToFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                       const Object* target = nullptr);
  static Tween ToVector3(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
                         float duration, const Object* target = nullptr);
  static Tween ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                       const Object* target = nullptr);
  // The local scale of a transform; dies with the transform.
  static Tween Scale(Transform& transform, glm::vec3 to, float duration);
  // A float, vec3 or Color member of an object (or of its base class); dies with the object.
  template <class C, class Owner, class V>
  static Tween Member(C& target, V Owner::*member, std::type_identity_t<V> to, float duration);

  // How many were running.
  static int KillTweensOf(const Object& target, bool complete = false);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& OnComplete(std::function<void()> callback);

  void Kill(bool complete = false);
  // Not yet finished, killed or stopped with its target.
  bool isActive() const;

 private:
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
  static Tween Launch(std::shared_ptr<TweenState> state);

  std::weak_ptr<TweenState> state_;
};

template <class C, class Owner, class V>
Tween Tween::Member(C& target, V Owner::*member, std::type_identity_t<V> to, float duration) {
  static_assert(std::is_base_of_v<Object, C>, "the target must be an engine object");
  static_assert(std::is_base_of_v<Owner, C>, "a member of another class");
  // The runner checks the target is alive before either function runs.
  const Ptr<C> ref(&target);
  auto get = [ref, member] { return (*ref).*member; };
  auto set = [ref, member](V v) { (*ref).*member = v; };
  if constexpr (std::is_same_v<V, float>)
    return ToFloat(get, set, to, duration, &target);
  else if constexpr (std::is_same_v<V, glm::vec3>)
    return ToVector3(get, set, to, duration, &target);
  else if constexpr (std::is_same_v<V, Color>)
    return ToColor(get, set, to, duration, &target);
  else
    static_assert(std::is_same_v<V, float>, "tweens move floats, vec3s and colours");
}

}  // namespace engine
