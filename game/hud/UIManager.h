#pragma once
// The heads-up display of the game scene: the health and need bars, the money counter, the
// current quest and the zone text, the price label of a paid bowl, the tutorial's action
// hint, the death panel with its revive, and the quest-completion panel whose confirm
// control runs the reward sequence (fireworks, money count-up, fade to black, an
// interstitial, fade back). It owns no game state: everything arrives through events, and
// the money and the reward owed from the wallet.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CatController;
class Player;
class QuestManager;
class QuestTrigger;
class Wallet;

class UIManager : public engine::Component {
 public:
  struct NeedsBar {
    engine::Ptr<engine::Image> bar;  // a Filled image
    void UpdateBar(float amount, float maxAmount);
  };

  template <class F>
  static void DeclareFields(F& f) {
    f("actionHint", &UIManager::actionHint)("mobileActionHint", &UIManager::mobileActionHint)(
        "priceText", &UIManager::priceText)("healthBar", &UIManager::healthBar);
    f.Required("deathPanel", &UIManager::deathPanel).Required("deathReason", &UIManager::deathReason);
    f.Required("completePanel", &UIManager::completePanel).Required("questRewardText", &UIManager::questRewardText);
    f.Required("moneyParticle", &UIManager::moneyParticle).Required("fireworks", &UIManager::fireworks);
    f.Required("black", &UIManager::black).Required("ok", &UIManager::ok);
    f.Required("moneyText", &UIManager::moneyText).Required("questDescription", &UIManager::questDescription);
    f.Required("foodBar", &UIManager::foodBar).Required("waterBar", &UIManager::waterBar);
    f.Required("sleepBar", &UIManager::sleepBar).Required("taskDescription", &UIManager::taskDescription);
  }
  template <class M>
  static void DeclareMethods(M& m) {
    m("GetReward", &UIManager::GetReward)("ShowReviveAd", &UIManager::ShowReviveAd);
  }

  // The scene's quests (their texts and zones are shown, their rewards collected through
  // them) and its player (health, death and the revive), each when the scene has one; the
  // money comes from the wallet.
  static void DeclareDependencies(engine::DependencyList& d);

  static constexpr const char* kMoneySprite = "<sprite=0>";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kCountUpSeconds = 2.0f;
  static constexpr float kPriceLabelRise = 150.0f;  // pixels above the bowl
  static constexpr const char* kCannotPayHint = "Not enough coins";
  static constexpr float kCannotPaySeconds = 2.5f;

  engine::Ptr<engine::ParticleSystem> moneyParticle;
  engine::Ptr<engine::Text> actionHint;
  engine::Ptr<engine::GameObject> mobileActionHint;
  engine::Ptr<engine::Text> moneyText;
  engine::Ptr<engine::Text> priceText;
  engine::Ptr<engine::Text> taskDescription;
  engine::Ptr<engine::Text> questDescription;
  engine::Ptr<engine::GameObject> deathPanel;
  NeedsBar healthBar;
  NeedsBar foodBar;
  NeedsBar waterBar;
  NeedsBar sleepBar;
  engine::Ptr<engine::Text> deathReason;
  engine::Ptr<engine::Text> questRewardText;
  engine::Ptr<engine::GameObject> completePanel;
  engine::Ptr<engine::GameObject> ok;  // the panel's confirm control, hidden while the sequence runs
  engine::Ptr<engine::ParticleSystem> fireworks;
  engine::Ptr<engine::Image> black;  // full-screen overlay, transparent until the fade
  engine::Ptr<engine::Transform> paidInteractableTransform;

  void OnEnable() override;
  void OnDisable() override;

  // Bound to HUD controls in the scene.
  void GetReward();
  void ShowReviveAd();

  // Event handlers.
  void ChangeMoneyAmount(std::int32_t amount);
  void ChangeCurrentQuestDescription(QuestTrigger* quest);
  void ShowQuestDescription(std::string text);
  void HideQuestDescription();
  void ShowPriceText(const std::string& price, engine::Transform* paidObject);
  void HidePriceText();
  void ShowActionHint(std::string hint);
  void HideActionHint();
  void SetDeathReason(const std::string& reason);
  void ShowDeathPanel();
  void ShowCompletePanel(std::int32_t reward);
  // A bowl was not paid for: says why in the action hint for a moment.
  void ShowCannotPay();

  void OnReviveReward();
  void OnInterstitialEnd();

  bool IsTrackingPrice() const { return trackingTask_.IsRunning(); }
  // The money this HUD counts.
  const Wallet& wallet() const { return *wallet_; }

 private:
  void SubscribeToNeedsEvents();
  engine::Task PlaySequence();
  engine::Task LerpMoney(std::int32_t amount);
  engine::Task Fade(engine::Color target);
  engine::Task TrackPaidInteractable();
  engine::Task HideActionHintAfter(float seconds);

  engine::Ptr<CatController> playerCat_;  // whose health and death this HUD listens to
  QuestManager* quests_ = nullptr;
  Wallet* wallet_ = nullptr;
  engine::Ptr<Player> player_;  // the scene's, when it has one
  engine::Subscriptions subscriptions_;
  engine::Coroutine trackingTask_;
  engine::Coroutine cannotPayTask_;
  bool holdMoneyText_ = false;  // while the reward sequence pays and counts up to the new total
};

// Scene data names a bar by its image: "foodBar": {"ref": "HUD/Bars/Food/Fill"}.
template <>
struct engine::FieldTraits<UIManager::NeedsBar> {
  static void Load(const Json& v, UIManager::NeedsBar& out, LoadContext& ctx) {
    FieldTraits<Ptr<Image>>::Load(v, out.bar, ctx);
  }
  static void Copy(const UIManager::NeedsBar& from, UIManager::NeedsBar& to, const CloneMap& map) {
    FieldTraits<Ptr<Image>>::Copy(from.bar, to.bar, map);
  }
  static bool IsEmpty(const UIManager::NeedsBar& value) { return !value.bar; }
};
