/*
 * Keeps the take button's label and tappability in step with the quest events, and passes the
 * virtual button on to whichever control is on offer. The key path calls the same OnTap as a
 * finger would, after checking Offers itself.
 */
#include "Scripts/UI/QuestControls.h"

#include "Scripts/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchInput.h"

void QuestControls::OnEnable() {
  subscriptions_.Connect(QuestManager::onQuestChanged, this, &QuestControls::ShowOffered);
  subscriptions_.Connect(QuestManager::onQuestActivated, this, &QuestControls::ShowActive);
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

bool QuestControls::Offers(const engine::Button& button) {
  // A button in a hidden panel may still be interactable, so both conditions count.
  return button.gameObject().activeInHierarchy() && button.interactable;
}

void QuestControls::Update() {
  if (!engine::TouchInput::GetButtonUp(kButton)) return;
  // While the reward's panel is up, the quest behind it is already the next one: not taken yet.
  if (rewardPanel->activeInHierarchy()) {
    // With the panel up but its button hidden, the press is dropped and does not fall through to
    // the take button.
    if (Offers(*collectButton)) collectButton->OnTap();
  } else if (Offers(*takeButton)) {
    takeButton->OnTap();
  }
}
