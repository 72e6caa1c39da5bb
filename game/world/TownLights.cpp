/*
 * Turns the hour of the day into lamp glow, pavement pools and lit windows. Start sorts the
 * world's mesh renderers by slot once; Update then reads the clock and calls Apply when the game
 * minute has changed. Spans that cross midnight need no special case, because hours are compared
 * by their distance forward round the clock.
 */
#include "game/world/TownLights.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/DayNightManager.h"

namespace {

constexpr float kFadeHours = 0.75f;

// Hours from `from` forward round the clock to `to`, in [0, 24).
float HoursAfter(float from, float to) { return std::fmod(std::fmod(to - from, 24.0f) + 24.0f, 24.0f); }

// A fixed spread of 0..1 per window and purpose, the same every run.
float Scatter(std::size_t window, std::uint32_t salt) {
  // Unsigned arithmetic wraps, which the mixing relies on. A different salt gives the same window
  // a separate draw.
  std::uint32_t h = static_cast<std::uint32_t>(window) * 2654435761u ^ salt;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h % 10000u) / 10000.0f;
}

}  // namespace

// With lamps on at 18.75 and off at 6, the night lasts 11.25 hours. At 19.125 the nearer end is
// 0.375 hours away, giving 0.5; at noon 17.25 hours have passed, so the result is 0.
float TownLights::Darkness(float hours) const {
  const float sinceOn = HoursAfter(lampsOn, hours);
  const float nightLength = HoursAfter(lampsOn, lampsOff);
  if (sinceOn >= nightLength) return 0.0f;
  const float untilOff = nightLength - sinceOn;
  return std::clamp(std::min(sinceOn, untilOff) / kFadeHours, 0.0f, 1.0f);
}

bool TownLights::WindowLit(std::size_t window, float hours) {
  if (Scatter(window, 0x9e37u) < 0.3f) return false;          // nobody home
  const float on = 17.5f + 4.0f * Scatter(window, 0x51edu);   // 17:30 .. 21:30
  const float off = 22.5f + 4.5f * Scatter(window, 0x2c1bu);  // 22:30 .. 03:00
  // On at 20 and off at 25, wrapped to 1, gives a span of 5 hours: lit at 23 (3 hours in), dark at
  // 2 (6 hours in).
  return HoursAfter(on, hours) < HoursAfter(on, std::fmod(off, 24.0f));
}

void TownLights::Start() {
  for (engine::MeshRenderer* r : gameObject().world()->FindObjectsOfType<engine::MeshRenderer>(true)) {
    if (r->slot == "lampHead")
      lamps_.push_back(r);
    else if (r->slot == "lampPool")
      pools_.push_back(r);
    else if (r->slot == "nightGlow")
      glows_.push_back(r);
    else if (r->slot == "window")
      windows_.push_back({r, r->color()});
  }
}

void TownLights::Update() {
  const DayNightManager* clock = clock_.get();
  if (!clock) return;
  const int minute = static_cast<int>(std::floor(clock->timeOfDay * 60.0f));
  if (minute == shownMinute_) return;
  shownMinute_ = minute;
  Apply(clock->timeOfDay);
}

void TownLights::Apply(float hours) {
  const float dark = Darkness(hours);
  for (engine::MeshRenderer* lamp : lamps_) lamp->emission = dark;
  for (engine::MeshRenderer* glow : glows_) glow->emission = 0.6f * dark;
  for (engine::MeshRenderer* pool : pools_) {
    pool->SetEnabled(dark > 0.0f);
    engine::Color c = pool->color();
    c.a = poolOpacity * dark;
    pool->SetColor(c);
  }
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    // The number is the place in windows_, so the order in which Start finds the windows decides
    // which of them light up.
    const bool lit = WindowLit(i, hours);
    windows_[i].renderer->SetColor(lit ? engine::ToColor(windowColor) : windows_[i].dark);
    windows_[i].renderer->emission = lit ? 0.9f : 0.0f;
  }
}

void TownLights::DeclareDependencies(engine::DependencyList& d) { d.Optional(&TownLights::clock_); }
