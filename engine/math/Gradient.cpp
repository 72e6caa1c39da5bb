/*
 * Samples a colour track and an alpha track separately and joins them into one colour. SetKeys
 * leaves both tracks clamped and sorted, which Sample relies on when it takes the first key at or
 * after t.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

template <class Key>
void ClampAndSort(std::vector<Key>& keys) {
  for (Key& key : keys) key.time = Mathf::Clamp01(key.time);
  // Order among equal times matters: with two keys at 0.5, t = 0.5 gives the first, while anything
  // just above blends from the second, making a hard step.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) { return x.time < y.time; });
}

// The value of sorted, non-empty keys at t; valueOf reads a key's value.
template <class Key, class ValueOf>
auto Sample(const std::vector<Key>& keys, GradientMode mode, float t, ValueOf valueOf) {
  const auto next = std::find_if(keys.begin(), keys.end(), [t](const Key& key) { return key.time >= t; });
  if (next == keys.end()) return valueOf(keys.back());
  // In Fixed mode, keys at 0.25 and 0.75 give the 0.75 key's value at t = 0.5.
  if (next == keys.begin() || mode == GradientMode::Fixed) return valueOf(*next);
  const Key& previous = *(next - 1);
  // Here previous.time < t <= next->time, so the span is never zero. Times 0.2 and 0.6 with t =
  // 0.3 give a blend of 0.25.
  const float blend = Mathf::InverseLerp(previous.time, next->time, t);
  return valueOf(previous) + (valueOf(*next) - valueOf(previous)) * blend;
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  ClampAndSort(colorKeys);
  ClampAndSort(alphaKeys);
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
  Color result = Color::white;
  if (!colorKeys_.empty()) {
    result = Sample(colorKeys_, mode_, t, [](const GradientColorKey& key) { return key.color; });
    result.a = 1.0f;
  }
  if (!alphaKeys_.empty())
    result.a = Sample(alphaKeys_, mode_, t, [](const GradientAlphaKey& key) { return key.alpha; });
  return result;
}

}  // namespace engine
