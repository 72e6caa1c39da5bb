/*
 * Carries the cat's food, water and sleep between the saved record and its NeedsController.
 * Injection copies the record into the needs, and disabling the player copies the needs back and
 * saves them.
 */
#include "Scripts/Player.h"

#include "Scripts/Services/UserDataService.h"
#include "engine/di/Container.h"

void Player::InjectDependencies(engine::Container& container) { Construct(container.Resolve<UserDataService>()); }

// The service is kept as a plain pointer, not owned, and has to outlive the player because
// SaveNeeds writes through it.
void Player::Construct(UserDataService& userData) {
  _userData = &userData;
  const UserData& record = userData.UserData;
  SetupNeeds(record.CurrentFoodAmount, record.CurrentWaterAmount, record.CurrentSleepAmount);
}

void Player::SetupNeeds(float food, float water, float sleep) {
  needs->SetCurrentFoodAmount(food);
  needs->SetCurrentWaterAmount(water);
  needs->SetCurrentSleepAmount(sleep);
  // Raised only after all three amounts are set, so a listener that reads the needs sees the
  // complete record. The maximum goes along so that a listener can work out a proportion, such as
  // 30 of 100.
  NeedsController::onFoodAmountChanged.Raise(food, needs->maxFoodAmount);
  NeedsController::onWaterAmountChanged.Raise(water, needs->maxWaterAmount);
  NeedsController::onSleepAmountChanged.Raise(sleep, needs->maxSleepAmount);
}

void Player::RecieveDamage(int damage) { controller->RecieveDamage(static_cast<float>(damage)); }

void Player::OnDisable() { SaveNeeds(); }

void Player::SaveNeeds() {
  if (!_userData || !needs) return;  // never given a record (a cat placed without the container)
  UserData& record = _userData->UserData;
  record.CurrentFoodAmount = needs->CurrentFoodAmount();
  record.CurrentWaterAmount = needs->CurrentWaterAmount();
  record.CurrentSleepAmount = needs->CurrentSleepAmount();
  _userData->SaveProgress();
}
