#include "game/economy/MoneyReward.h"

#include "game/ads/AdsManager.h"
#include "game/economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

void MoneyReward::ShowMoneyReward() {
  AdsManager* ads = AdsManager::instance.get();
  if (!ads) {
    engine::Log::Error("MoneyReward '" + gameObject().Path() + "': no AdsManager in the run");
    return;
  }
  ads->ShowRewarded(WhileAlive(*this, &MoneyReward::OnReward));
}

void MoneyReward::OnReward() {
  GameManager* manager = GameManager::current.get();
  if (!manager) {
    engine::Log::Error("MoneyReward '" + gameObject().Path() + "': no GameManager in the scene to pay into");
    return;
  }
  manager->IncreaseMoneyAmountAndSave(reward);
}
