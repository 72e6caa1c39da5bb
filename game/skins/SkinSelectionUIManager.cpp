/*
 * Turns events of the shop and the wallet into texts and visible controls. Both sources are
 * connected in OnEnable and dropped together in OnDisable, so events arrive only while the
 * interface is enabled.
 */
#include "game/skins/SkinSelectionUIManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/economy/Wallet.h"
#include "game/skins/CatSkinController.h"
#include "game/skins/SkinSelectionManager.h"

void SkinSelectionUIManager::DeclareDependencies(engine::DependencyList& d) {
  d (&SkinSelectionUIManager::skinSelectionManager_)(&SkinSelectionUIManager::wallet_);
}

void SkinSelectionUIManager::OnEnable() {
  subscriptions_.Connect(skinSelectionManager_->onControllerChanged, this, &SkinSelectionUIManager::OnSkinChanged);
  subscriptions_.Connect(wallet_->onMoneyAmountChanged, this, &SkinSelectionUIManager::OnMoneyAmountChanged);
  // Shows the present amount at once instead of waiting for the next change.
  OnMoneyAmountChanged(wallet_->Amount());
  subscriptions_.Connect(skinSelectionManager_->onNotEnoughMoney, this, &SkinSelectionUIManager::OnNotEnoughMoney);
}

void SkinSelectionUIManager::OnDisable() { subscriptions_.Clear(); }

void SkinSelectionUIManager::OnSkinChanged(CatSkinController* skin) {
  // A price of 50 reads "PRICE 50"; 0 or less reads "FREE".
  priceText->text = skin->price > 0 ? "PRICE " + std::to_string(skin->price) : "FREE";
  nameText->text = skin->gameObject().name;
  unlockButton->SetActive(!skin->isUnlocked);
  selectButton->SetActive(skin->isUnlocked);
  const auto& skins = skinSelectionManager_->skins;
  const auto worn = static_cast<std::size_t>(skinSelectionManager_->WornSkinIndex());
  // WornSkinIndex answers 0 even for an empty list, hence the bounds test before indexing. The
  // event carries a controller, so the worn skin is compared by object.
  wornMark->SetActive(worn < skins.size() && skins[worn].get() == skin);
}

void SkinSelectionUIManager::OnMoneyAmountChanged(std::int32_t amount) { moneyText->text = std::to_string(amount); }

void SkinSelectionUIManager::OnNotEnoughMoney() { notEnoughPanel->SetActive(true); }

void SkinSelectionUIManager::CloseNotEnoughPanel() { notEnoughPanel->SetActive(false); }
