#include "game/player/Player.h"

#include <cmath>
#include <string>
#include "game/save/UserDataService.h"
#include "game/world/DayNightManager.h"

#include "engine/platform/Log.h"

namespace {

// A saved level outside [0, the need's maximum] or not a number (the cat could never
// starve or eat) is brought into range.
float Mended(const char* need, float level, float maximum) {
  const float mended = std::isnan(level) ? maximum : std::fmax(0.0f, std::fmin(level, maximum));
  if (mended != level || std::isnan(level))
    engine::Log::Warning(std::string("saved ") + need + " level " + std::to_string(level) + " is outside [0, " +
                         std::to_string(maximum) + "]; made " + std::to_string(mended));
  return mended;
}

}  // namespace

void Player::DeclareDependencies(engine::DependencyList& d) {
  d.Optional (&Player::dayClock_)(&Player::userData_);
  d.AfterInjection(&Player::LoadSavedNeeds);
}

void Player::LoadSavedNeeds() {
  UserData& record = userData_->record;
  record.CurrentFoodAmount = Mended("food", record.CurrentFoodAmount, needs->maxFoodAmount);
  record.CurrentWaterAmount = Mended("water", record.CurrentWaterAmount, needs->maxWaterAmount);
  record.CurrentSleepAmount = Mended("sleep", record.CurrentSleepAmount, needs->maxSleepAmount);
  SetupNeeds(record.CurrentFoodAmount, record.CurrentWaterAmount, record.CurrentSleepAmount);
}

void Player::SetupNeeds(float food, float water, float sleep) {
  needs->SetCurrentFoodAmount(food);
  needs->SetCurrentWaterAmount(water);
  needs->SetCurrentSleepAmount(sleep);
  NeedsController::onFoodAmountChanged.Raise(food, needs->maxFoodAmount);
  NeedsController::onWaterAmountChanged.Raise(water, needs->maxWaterAmount);
  NeedsController::onSleepAmountChanged.Raise(sleep, needs->maxSleepAmount);
}

void Player::ReceiveDamage(int damage) { controller->ReceiveDamage(static_cast<float>(damage), kBeatenByTheRival); }

void Player::Revive() {
  controller->Revive();
  FillNeeds();
}

void Player::FillNeeds() {
  needs->IncreaseFood(kFill);
  needs->IncreaseSleep(kFill);
  needs->IncreaseWater(kFill);
}

void Player::OnEnable() {
  if (userData_) saving_ = userData_->onSaving.Connect(this, &Player::WriteNeeds);
}

// The levels go into the record, and the record to the disk with the next save: at the end
// of this frame (a scene change) or the service's own at quit, one write either way.
void Player::OnDisable() {
  saving_.Reset();
  if (!userData_ || !needs) return;  // never given a record (a cat placed without the container)
  WriteNeeds();
  userData_->RequestSave();
}

void Player::WriteNeeds() {
  if (!needs) return;
  UserData& record = userData_->record;
  record.CurrentFoodAmount = needs->CurrentFoodAmount();
  record.CurrentWaterAmount = needs->CurrentWaterAmount();
  record.CurrentSleepAmount = needs->CurrentSleepAmount();
}
