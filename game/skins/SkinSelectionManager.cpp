/*
 * Keeps an index, the controller at that index and the cat on the stage in step. Start, a switch,
 * a paid purchase and an accepted choice each end by raising onControllerChanged, which is how
 * listeners learn what to show. Switching changes only what is shown; the saved record changes
 * when a purchase adds a name or a choice sets CurrentSkin. Start has to run first, as switching
 * and buying use currentController without a check.
 */
#include "game/skins/SkinSelectionManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "game/economy/Wallet.h"
#include "game/save/UserDataService.h"
#include "game/skins/CatSkinController.h"

void SkinSelectionManager::DeclareDependencies(engine::DependencyList& d) {
  d (&SkinSelectionManager::userData_)(&SkinSelectionManager::wallet_);
}

void SkinSelectionManager::Start() {
  currentSkinIndex = WornSkinIndex();
  if (currentSkinIndex != userData_->record.CurrentSkin)
    engine::Log::Warning("shop '" + gameObject().Path() + "': saved skin " +
                         std::to_string(userData_->record.CurrentSkin) + " is not one of the " +
                         std::to_string(skins.size()) + " skins; showing skin 0");
  currentController = skins.at(static_cast<std::size_t>(currentSkinIndex));
  currentController->JumpIn();
  onControllerChanged.Raise(currentController.get());
}

void SkinSelectionManager::Update() {
  if (engine::Input::GetKeyUp(engine::KeyCode::D)) SwitchToNext();
  if (engine::Input::GetKeyUp(engine::KeyCode::A)) SwitchToPrevious();
}

void SkinSelectionManager::OnDisable() { userData_->RequestSave(); }  // one write at quit: the service's own

void SkinSelectionManager::SwitchToNext() { SwitchBy(1); }
void SkinSelectionManager::SwitchToPrevious() { SwitchBy(-1); }

void SkinSelectionManager::SwitchBy(int step) {
  const float count = static_cast<float>(skins.size());
  // The leaving cat is told first, because currentController is overwritten below.
  currentController->JumpOut();
  // Repeat wraps the index into the list: with 4 skins, 3 + 1 becomes 0 and 0 - 1 becomes 3.
  currentSkinIndex =
      engine::Mathf::RoundToInt(engine::Mathf::Repeat(static_cast<float>(currentSkinIndex + step), count));
  currentController = skins[static_cast<std::size_t>(currentSkinIndex)];
  currentController->JumpIn();
  onControllerChanged.Raise(currentController.get());
}

void SkinSelectionManager::UnlockCurrentSkin() {
  // Payment comes before any change, so a refusal leaves the skin and the record as they were.
  if (!wallet_->TryPay(currentController->price)) {
    onNotEnoughMoney.Raise();
    return;
  }
  currentController->Unlock();
  userData_->RequestSave();  // paid for: on disk at the end of this frame, not when the shop is left
  // The skin is the same, but listeners must show it again as unlocked.
  onControllerChanged.Raise(currentController.get());
}

void SkinSelectionManager::SelectCurrentSkin() {
  CatSkinController* skin = skins.at(static_cast<std::size_t>(currentSkinIndex)).get();
  // Tests the skin's own flag, not the list of purchases, so a free skin unlocked by the scene can
  // be worn.
  if (!skin->isUnlocked) {
    engine::Log::Warning("shop '" + gameObject().Path() + "': skin '" + skin->gameObject().name +
                         "' is not unlocked; not worn");
    return;
  }
  currentController = skin;
  // The record first: the interface marks the worn skin when it hears of the change.
  userData_->record.CurrentSkin = currentSkinIndex;
  onControllerChanged.Raise(skin);
}

std::int32_t SkinSelectionManager::MoneyAmount() const { return wallet_->Amount(); }

// Looks at purchases alone: a free skin gives false unless its name was also recorded.
bool SkinSelectionManager::IsCurrentSkinUnlocked(const CatSkinController& controller) const {
  const auto& bought = userData_->record.UnlockedSkins;
  return std::find(bought.begin(), bought.end(), controller.gameObject().name) != bought.end();
}

// Appends without searching first; a repeated name would not change the answer of the lookup
// above.
void SkinSelectionManager::UnlockCurrentSkin(const CatSkinController& controller) {
  userData_->record.UnlockedSkins.push_back(controller.gameObject().name);
}

std::int32_t SkinSelectionManager::WornSkinIndex() const {
  const std::int32_t saved = userData_->record.CurrentSkin;
  return saved >= 0 && static_cast<std::size_t>(saved) < skins.size() ? saved : 0;
}
