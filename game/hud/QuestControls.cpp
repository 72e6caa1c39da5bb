#include "game/hud/QuestControls.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/TapHandler.h"
#include "game/quests/QuestManager.h"

void QuestControls::DeclareDependencies(engine::DependencyList& d) { d.Optional(&QuestControls::quests_); }

void QuestControls::OnEnable() {
  if (!quests_) return;
  subscriptions_.Connect(quests_->onQuestChanged, this, &QuestControls::ShowOffered);
  subscriptions_.Connect(quests_->onQuestActivated, this, &QuestControls::ShowActive);
}

void QuestControls::OnDisable() { subscriptions_.Clear(); }

void QuestControls::ShowOffered(QuestTrigger*) {
  takeLabel->text = kTakeText;
  takeButton->interactable = true;
}

void QuestControls::ShowActive(QuestTrigger*) {
  takeLabel->text = kActiveText;
  takeButton->interactable = false;
}

// Every tap handler on the button, as a finger's tap reaches them: the tutorial's quest button
// steps its arrow on the same tap that takes the quest.
void QuestControls::TapAsAFingerWould(engine::Button& button) {
  const engine::Ptr<engine::GameObject> object = &button.gameObject();
  std::vector<engine::TapHandler*> handlers;
  for (const auto& component : object->components())
    if (auto* handler = dynamic_cast<engine::TapHandler*>(component.get()); handler && component->enabled())
      handlers.push_back(handler);
  for (engine::TapHandler* handler : handlers) {
    handler->OnTap();
    if (!object) return;  // the tap took the button away
  }
}

bool QuestControls::Offers(const engine::Button& button) {
  return button.gameObject().activeInHierarchy() && button.interactable;
}

void QuestControls::Update() {
  if (!engine::TouchInput::GetButtonUp(kButton)) return;
  // While the reward's panel is up, the quest behind it is already the next one: not taken yet.
  if (rewardPanel->activeInHierarchy()) {
    if (Offers(*collectButton)) TapAsAFingerWould(*collectButton);
  } else if (Offers(*takeButton)) {
    TapAsAFingerWould(*takeButton);
  }
}
