#pragma once
// The skin shop's interface: the money, the name and "PRICE N" (or "FREE") of the skin on the stage, the buy control
// while that skin is locked and the wear control while it is unlocked, the mark on the skin
// being worn, and the "not enough money" panel, which the player closes.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

class CatSkinController;
class SkinSelectionManager;
class Wallet;

class SkinSelectionUIManager : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("unlockButton", &SkinSelectionUIManager::unlockButton)
        .Required("selectButton", &SkinSelectionUIManager::selectButton)
        .Required("notEnoughPanel", &SkinSelectionUIManager::notEnoughPanel)
        .Required("moneyText", &SkinSelectionUIManager::moneyText)
        .Required("priceText", &SkinSelectionUIManager::priceText)
        .Required("nameText", &SkinSelectionUIManager::nameText)
        .Required("wornMark", &SkinSelectionUIManager::wornMark);
  }
  template <class M>
  static void DeclareMethods(M& m) {
    m("CloseNotEnoughPanel", &SkinSelectionUIManager::CloseNotEnoughPanel);
  }

  engine::Ptr<engine::GameObject> unlockButton;
  engine::Ptr<engine::GameObject> selectButton;
  engine::Ptr<engine::GameObject> notEnoughPanel;
  engine::Ptr<engine::Text> moneyText;
  engine::Ptr<engine::Text> priceText;
  engine::Ptr<engine::Text> nameText;        // the skin's name (its display cat's object name)
  engine::Ptr<engine::GameObject> wornMark;  // shown while the skin on the stage is the one worn
  static void DeclareDependencies(engine::DependencyList& d);

  void OnEnable() override;
  void OnDisable() override;

  void OnSkinChanged(CatSkinController* skin);
  void OnMoneyAmountChanged(std::int32_t amount);
  void OnNotEnoughMoney();
  void CloseNotEnoughPanel();

 private:
  SkinSelectionManager* skinSelectionManager_ = nullptr;
  Wallet* wallet_ = nullptr;
  engine::Subscriptions subscriptions_;
};
