#include "Scripts/MoneyReward.h"

#include "Scripts/AdsManager.h"
#include "Scripts/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

void MoneyReward::ShowMoneyReward() {
  AdsManager* ads = AdsManager::instance.get();
  if (!ads) {
    engine::Log::Error("MoneyReward '" + gameObject().Path() + "': no AdsManager in the run");
    return;
  }
  // The reward comes in a later frame: the button may have gone with its scene by then.
  ads->ShowRewarded([self = engine::Ptr<MoneyReward>(this)] {
    if (self) self->OnReward();
  });
}

void MoneyReward::OnReward() {
  GameManager* manager = GameManager::current.get();
  if (!manager) {
    engine::Log::Error("MoneyReward '" + gameObject().Path() + "': no GameManager in the scene to pay into");
    return;
  }
  manager->IncreaseMoneyAmount(reward);
}
