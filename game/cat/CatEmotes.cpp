#include "game/cat/CatEmotes.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace {
// The game's key bindings name them; R T Y U I O unless the player bound others.
constexpr std::array kEmoteActions = {"Emote1", "Emote2", "Emote3", "Emote4", "Emote5", "Emote6"};
}  // namespace

void CatEmotes::Start() { animator = GetComponent<engine::Animator>(); }

void CatEmotes::Update() {
  for (std::size_t i = 0; i < kEmoteActions.size() && i < animatorTriggers.size(); ++i)
    if (engine::Input::GetActionUp(kEmoteActions[i])) animator->SetTrigger(animatorTriggers[i]);
}

void CatEmotes::PlayAnimationsSequentially() {
  if (animatorTriggers.empty()) return;  // nothing to cycle through (and no length to wrap by)
  const auto count = static_cast<float>(animatorTriggers.size());
  const float next = engine::Mathf::Repeat(static_cast<float>(currentAnimationIndex + 1), count);
  currentAnimationIndex = engine::Mathf::RoundToInt(next);
  animator->SetTrigger(animatorTriggers[static_cast<std::size_t>(currentAnimationIndex)]);
}
