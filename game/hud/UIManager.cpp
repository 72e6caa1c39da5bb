/*
 * Shows the game's state on the HUD by listening to events: needs and health fill bars, the wallet
 * writes the money text, quests, priced objects and hints fill labels, and death or an owed reward
 * opens a panel. The connections are made in OnEnable and dropped together in OnDisable.
 * Collecting a reward runs as a chain of coroutines: fireworks, payment, count-up, fade to black,
 * then an advertisement if there is an ads manager, and the fade back. During payment and count-up
 * holdMoneyText_ keeps wallet events off the money text.
 */
#include "game/hud/UIManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsManager.h"
#include "game/cat/CatController.h"
#include "game/economy/Wallet.h"
#include "game/needs/NeedsController.h"
#include "game/needs/PaidInteractable.h"
#include "game/player/Player.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTrigger.h"
#include "game/tutorial/TutorialActionHint.h"

void UIManager::NeedsBar::UpdateBar(float amount, float maxAmount) {
  bar->fillAmount = maxAmount > 0 ? amount / maxAmount : 0.0f;  // a need without room shows empty
}

void UIManager::SubscribeToNeedsEvents() {
  subscriptions_.Connect(NeedsController::onFoodAmountChanged, &foodBar, &NeedsBar::UpdateBar);
  subscriptions_.Connect(NeedsController::onWaterAmountChanged, &waterBar, &NeedsBar::UpdateBar);
  subscriptions_.Connect(NeedsController::onSleepAmountChanged, &sleepBar, &NeedsBar::UpdateBar);
  // The needs events above are static and connect without a player, but health and death events
  // belong to one cat, so the rest depends on finding it.
  playerCat_ = player_ ? player_->controller.get() : nullptr;
  if (!playerCat_) {
    engine::Log::Warning("UIManager on '" + gameObject().Path() +
                         "': the scene has no player with a CatController; health and death are not shown");
    return;
  }
  subscriptions_.Connect(playerCat_->onCatHealthChanged, &healthBar, &NeedsBar::UpdateBar);
  subscriptions_.Connect(playerCat_->onCatDieReason, this, &UIManager::SetDeathReason);
  subscriptions_.Connect(playerCat_->onCatDie, this, &UIManager::ShowDeathPanel);
}

void UIManager::DeclareDependencies(engine::DependencyList& d) {
  // The wallet is used without a check throughout, so it is the one dependency not marked
  // optional; quests_ and player_ are tested before use.
  d.Optional (&UIManager::quests_)(&UIManager::wallet_).Optional(&UIManager::player_);
}

void UIManager::OnEnable() {
  holdMoneyText_ = false;  // a sequence cut short by a deactivation holds nothing any more
  SubscribeToNeedsEvents();
  subscriptions_.Connect(NeedsController::onCatInteract, this, &UIManager::HidePriceText);
  if (quests_) {
    quests_->ConnectEach(subscriptions_, &QuestTrigger::onEnterQuestZone, this, &UIManager::ShowQuestDescription);
    quests_->ConnectEach(subscriptions_, &QuestTrigger::onExitQuestZone, this, &UIManager::HideQuestDescription);
    subscriptions_.Connect(quests_->onQuestChanged, this, &UIManager::ChangeCurrentQuestDescription);
  }
  subscriptions_.Connect(PaidInteractable::onPlayerEnter, this, &UIManager::ShowPriceText);
  subscriptions_.Connect(PaidInteractable::onPlayerExit, this, &UIManager::HidePriceText);
  subscriptions_.Connect(wallet_->onMoneyAmountChanged, this, &UIManager::ChangeMoneyAmount);
  subscriptions_.Connect(wallet_->onRewardOwed, this, &UIManager::ShowCompletePanel);
  // The event tells only of later changes, so the current total is written once here.
  ChangeMoneyAmount(wallet_->Amount());
  subscriptions_.Connect(NeedsController::onCatCannotPay, this, &UIManager::ShowCannotPay);
  // The hints stand in the scene from its load, so all of them are here by now.
  for (TutorialActionHint* hint : gameObject().world()->FindObjectsOfType<TutorialActionHint>(true)) {
    subscriptions_.Connect(hint->onEnteredActionZone, this, &UIManager::ShowActionHint);
    subscriptions_.Connect(hint->onActionCompleted, this, &UIManager::HideActionHint);
  }
}

void UIManager::OnDisable() {
  subscriptions_.Clear();
  // OnEnable looks the cat up afresh, so no pointer to it is kept while the HUD is disabled.
  playerCat_ = nullptr;
}

void UIManager::ChangeMoneyAmount(std::int32_t amount) {
  if (holdMoneyText_) return;  // the count-up shows the way to the new total itself
  moneyText->text = std::to_string(amount);
}

void UIManager::ChangeCurrentQuestDescription(QuestTrigger* quest) {
  questDescription->text = quest->description() + ". Reward: " + std::to_string(quest->reward) + kMoneySprite;
}

void UIManager::ShowQuestDescription(std::string text) {
  taskDescription->gameObject().SetActive(true);
  taskDescription->text = std::move(text);
}

void UIManager::HideQuestDescription() { taskDescription->gameObject().SetActive(false); }

void UIManager::ShowPriceText(const std::string& price, engine::Transform* paidObject) {
  priceText->gameObject().SetActive(true);
  priceText->text = price + kMoneySprite;
  paidInteractableTransform = paidObject;
  // One tracking task at a time: a second bowl takes over the running one's label.
  if (!trackingTask_.IsRunning()) trackingTask_ = StartCoroutine(TrackPaidInteractable());
}

void UIManager::HidePriceText() {
  priceText->gameObject().SetActive(false);
  // The tracking loop has no end of its own and would run on behind the hidden label.
  if (trackingTask_) StopCoroutine(trackingTask_);
  trackingTask_ = {};
}

engine::Task UIManager::TrackPaidInteractable() {
  while (true) {
    // Looked up again each frame, since the main camera can change or vanish between two frames.
    const engine::Camera* camera = engine::Camera::main();
    auto* rect = priceText->GetComponent<engine::RectTransform>();
    if (camera && rect && paidInteractableTransform) {
      const glm::vec3 screen = engine::WorldToScreenPoint(*camera, paidInteractableTransform->position());
      if (screen.z > 0) rect->SetScreenPosition({screen.x, screen.y + kPriceLabelRise});  // behind the camera: stay put
    }
    co_await engine::NextFrame();
  }
}

void UIManager::ShowActionHint(std::string hint) {
  // The label comes back with its panel: a hint hidden once must be readable the next time.
  mobileActionHint->SetActive(true);
  actionHint->gameObject().SetActive(true);
  actionHint->text = std::move(hint);
}

void UIManager::HideActionHint() {
  mobileActionHint->SetActive(false);
  actionHint->gameObject().SetActive(false);
}

void UIManager::ShowCannotPay() {
  ShowActionHint(kCannotPayHint);
  // A second failed payment restarts the wait; otherwise the earlier timer would hide the renewed
  // hint too soon.
  if (cannotPayTask_) StopCoroutine(cannotPayTask_);
  cannotPayTask_ = StartCoroutine(HideActionHintAfter(kCannotPaySeconds));
}

engine::Task UIManager::HideActionHintAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  HideActionHint();
}

void UIManager::SetDeathReason(const std::string& reason) { deathReason->text = reason; }

void UIManager::ShowDeathPanel() { deathPanel->SetActive(true); }

void UIManager::ShowCompletePanel(std::int32_t reward) {
  completePanel->SetActive(true);
  questRewardText->text = "+" + std::to_string(reward) + kMoneySprite;
}

void UIManager::OnReviveReward() {
  deathPanel->SetActive(false);
  deathReason->text.clear();  // the revived cat is alive: no reason is left to show
  if (!player_) return;
  player_->Revive();
  // Reviving raises no health event: without this the bar would stay empty until the next hit.
  if (const CatController* cat = player_->controller.get(); cat && healthBar.bar)
    healthBar.UpdateBar(cat->currentHealth, cat->maxHealth);
}

void UIManager::ShowReviveAd() {
  // Without an ads manager nothing happens and the death panel stays up.
  if (AdsManager* ads = AdsManager::instance.get()) ads->ShowRewarded(WhileAlive(*this, &UIManager::OnReviveReward));
}

void UIManager::GetReward() { StartCoroutine(PlaySequence()); }

engine::Task UIManager::PlaySequence() {
  // Hidden first, so that another tap cannot start a second sequence while this one waits; it
  // returns at the end for the next reward.
  ok->SetActive(false);
  fireworks->Play();
  while (fireworks->isPlaying()) co_await engine::NextFrame();
  holdMoneyText_ = true;  // the old total stays up until it counts up to the new one
  // Paying what is owed raises onMoneyAmountChanged at once, so the hold has to be set before this
  // call, or the label would jump to the new total ahead of the count-up.
  const std::int32_t paid = quests_ ? quests_->CollectReward() : 0;
  co_await StartCoroutine(LerpMoney(paid));
  // Released only after LerpMoney has written the wallet's real total, so a change ignored during
  // the hold still ends up on the label.
  holdMoneyText_ = false;
  co_await StartCoroutine(Fade(engine::Color::black));
  // The fade has finished by now, so the panel closes and its button is restored while the picture
  // is black.
  completePanel->SetActive(false);
  ok->SetActive(true);
  if (AdsManager* ads = AdsManager::instance.get())
    ads->ShowInterstitial(WhileAlive(*this, &UIManager::OnInterstitialEnd));
  else
    OnInterstitialEnd();  // no advertising at all: fade straight back
}

engine::Task UIManager::LerpMoney(std::int32_t amount) {
  // Wide enough that no total or reward can overflow on the way.
  const long long start = static_cast<long long>(wallet_->Amount()) - amount;
  moneyParticle->Play();
  while (moneyParticle->isPlaying()) co_await engine::NextFrame();
  float t = 0;
  while (t < kCountUpSeconds) {
    // Read again each frame, so money gained or spent meanwhile moves the goal. With 100 held and
    // 50 paid, start is 100 and now is 150, so halfway shows 125; 10 more from a coin would make
    // that 130.
    const long long now = wallet_->Amount();
    const float s = engine::Mathf::Clamp01(t / kCountUpSeconds);
    const float value = std::floor(static_cast<float>(start) + static_cast<float>(now - start) * s);
    moneyText->text = std::to_string(value < 0 ? 0LL : static_cast<long long>(value));
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // The loop ends before s reaches 1, and a float cannot hold every whole number above 16,777,216,
  // so the exact total is written last.
  moneyText->text = std::to_string(wallet_->Amount());
}

engine::Task UIManager::Fade(engine::Color target) {
  // Starting from the colour now shown lets the same task fade to black and back to clear.
  const engine::Color from = black->color();
  float t = 0;
  while (t < kFadeSeconds) {
    black->SetColor(from + (target - from) * engine::Mathf::Clamp01(t / kFadeSeconds));
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Lands exactly on the target, which the loop's last step falls short of.
  black->SetColor(target);
}

// Both ways out of PlaySequence meet here, the advertisement's callback and the case without an
// ads manager, so the black picture is cleared either way.
void UIManager::OnInterstitialEnd() { StartCoroutine(Fade(engine::Color::clear)); }
