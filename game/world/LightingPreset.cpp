/*
 * Builds a gradient from its list of [time, colour] keys in scene data. Each key is checked in
 * turn and split into a colour key and an alpha key at the same time, and the two lists go to the
 * gradient together once the last key has passed. The checks rely on Fail not returning, since the
 * lines after them use the value as if it were good.
 */
#include "game/world/LightingPreset.h"

#include <string>
#include <vector>

namespace engine {

namespace {
// Far more than a day needs; bounds what a bad file can make us hold.
constexpr std::size_t kMaxKeys = 64;
}  // namespace

void FieldTraits<Gradient>::Load(const Json& v, Gradient& out, LoadContext& ctx) {
  const std::size_t count = ctx.ArraySize(v);
  if (count == 0) ctx.Fail("a gradient needs at least one key [time, \"#RRGGBB\"]");
  if (count > kMaxKeys) ctx.Fail("a gradient takes at most " + std::to_string(kMaxKeys) + " keys");
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string where = "key " + std::to_string(i) + ": ";
    const Json& key = ctx.ArrayElement(v, i);
    if (ctx.ArraySize(key) != 2) ctx.Fail(where + "expected [time, \"#RRGGBB\"]");
    const float time = ctx.ReadFloat(ctx.ArrayElement(key, 0));
    if (time < 0 || time > 1) ctx.Fail(where + "time " + std::to_string(time) + " is outside 0..1");
    // Equal times pass: 0.5 after 0.5 is accepted, 0.4 after 0.5 is not.
    if (!colors.empty() && time < colors.back().time) ctx.Fail(where + "times must not decrease");
    const std::string text = ctx.ReadString(ctx.ArrayElement(key, 1));
    const auto color = Color::FromHex(text);
    if (!color) ctx.Fail(where + "'" + text + "' is not \"#RRGGBB\" or \"#RRGGBBAA\"");
    colors.push_back({*color, time});
    alphas.push_back({color->a, time});
  }
  out.SetKeys(std::move(colors), std::move(alphas));
}

}  // namespace engine
