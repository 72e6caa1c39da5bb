#include "game/skins/SkinSelectionUIManager.h"

#include <string>

#include "game/economy/Wallet.h"
#include "game/skins/CatSkinController.h"
#include "game/skins/SkinSelectionManager.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

void SkinSelectionUIManager::InjectDependencies(engine::Container& container) {
  Construct(container.Resolve<SkinSelectionManager>(), container.Resolve<Wallet>());
}

void SkinSelectionUIManager::OnEnable() {
  subscriptions_.Connect(_skinSelectionManager->onControllerChanged, this, &SkinSelectionUIManager::OnSkinChanged);
  subscriptions_.Connect(_wallet->onMoneyAmountChanged, this, &SkinSelectionUIManager::OnMoneyAmountChanged);
  OnMoneyAmountChanged(_wallet->Amount());
  subscriptions_.Connect(_skinSelectionManager->onNotEnoughMoney, this, &SkinSelectionUIManager::OnNotEnoughMoney);
}

void SkinSelectionUIManager::OnDisable() { subscriptions_.Clear(); }

void SkinSelectionUIManager::OnSkinChanged(CatSkinController* skin) {
  priceText->text = skin->price > 0 ? "PRICE " + std::to_string(skin->price) : "FREE";
  nameText->text = skin->gameObject().name;
  unlockButton->SetActive(!skin->isUnlocked);
  selectButton->SetActive(skin->isUnlocked);
  const auto& skins = _skinSelectionManager->skins;
  const auto worn = static_cast<std::size_t>(_skinSelectionManager->WornSkinIndex());
  wornMark->SetActive(worn < skins.size() && skins[worn].get() == skin);
}

void SkinSelectionUIManager::OnMoneyAmountChanged(std::int32_t amount) {
  moneyText->text = std::to_string(amount);
}

void SkinSelectionUIManager::OnNotEnoughMoney() { notEnoughPanel->SetActive(true); }

void SkinSelectionUIManager::CloseNotEnoughPanel() { notEnoughPanel->SetActive(false); }
