/*
 * Fires animator triggers from one list by two routes: Update pairs keys with entries by position,
 * and PlayAnimationsSequentally steps through the list with a saved index that the keys do not
 * move.
 */
#include "Scripts/Cat/CatEmotes.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace {
constexpr std::array kEmoteKeys = {engine::KeyCode::R, engine::KeyCode::T, engine::KeyCode::Y,
                                   engine::KeyCode::U, engine::KeyCode::I, engine::KeyCode::O};
}  // namespace

void CatEmotes::Start() { animator = GetComponent<engine::Animator>(); }

void CatEmotes::Update() {
  // Stops at the shorter list, so keys without an entry do nothing.
  for (std::size_t i = 0; i < kEmoteKeys.size() && i < animatorTriggers.size(); ++i)
    if (engine::Input::GetKeyUp(kEmoteKeys[i])) animator->SetTrigger(animatorTriggers[i]);
}

void CatEmotes::PlayAnimationsSequentally() {
  if (animatorTriggers.empty()) return;  // nothing to cycle through (and no length to wrap by)
  const auto count = static_cast<float>(animatorTriggers.size());
  // With six entries, index 5 advances to 6 and wraps to 0.
  const float next = engine::Mathf::Repeat(static_cast<float>(currentAnimationIndex + 1), count);
  currentAnimationIndex = engine::Mathf::RoundToInt(next);
  animator->SetTrigger(animatorTriggers[static_cast<std::size_t>(currentAnimationIndex)]);
}
