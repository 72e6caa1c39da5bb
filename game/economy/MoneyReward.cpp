/*
 * Asks the ads manager for a rewarded advertisement and, when the reward callback arrives, adds
 * the scene's amount to the wallet and requests a save.
 */
#include "game/economy/MoneyReward.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/ads/AdsManager.h"
#include "game/economy/Wallet.h"
#include "game/save/UserDataService.h"

void MoneyReward::DeclareDependencies(engine::DependencyList& d) { d (&MoneyReward::wallet_)(&MoneyReward::userData_); }

void MoneyReward::ShowMoneyReward() {
  AdsManager* ads = AdsManager::instance.get();
  if (!ads) {
    engine::Log::Error("MoneyReward '" + gameObject().Path() + "': no AdsManager in the run");
    return;
  }
  ads->ShowRewarded(WhileAlive(*this, &MoneyReward::OnReward));
}

void MoneyReward::OnReward() {
  // Both pointers are declared as dependencies together, so this one check stands for userData_ as
  // well.
  if (!wallet_) {
    engine::Log::Error("MoneyReward '" + gameObject().Path() +
                       "': placed without the container, no wallet to pay into");
    return;
  }
  wallet_->Add(reward);
  userData_->RequestSave();  // money worth keeping at once
}
