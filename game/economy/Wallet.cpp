#include "game/economy/Wallet.h"

#include <algorithm>
#include <limits>

#include "game/save/UserDataService.h"

namespace {

// A sum past the record's range stays at the edge instead of wrapping round to a debt.
std::int32_t WithinMoneyRange(long long sum) {
  return static_cast<std::int32_t>(std::clamp<long long>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t Wallet::Amount() const { return userData_.record.MoneyAmount - owed_; }

void Wallet::Record(long long amount) {
  const std::int32_t kept = WithinMoneyRange(amount);
  // At the top of the range the amount comes first: what is owed is cut, never what is held.
  owed_ = std::min(owed_, std::numeric_limits<std::int32_t>::max() - kept);
  userData_.record.MoneyAmount = kept + owed_;
  onMoneyAmountChanged.Raise(Amount());
}

void Wallet::Add(std::int32_t amount) { Record(static_cast<long long>(Amount()) + amount); }

void Wallet::Take(std::int32_t amount) { Record(static_cast<long long>(Amount()) - amount); }

bool Wallet::TryPay(std::int32_t price) {
  if (Amount() < price) return false;
  Take(price);
  return true;
}

void Wallet::Owe(std::int32_t reward) {
  const std::int32_t amount = Amount();
  userData_.record.MoneyAmount = WithinMoneyRange(static_cast<long long>(userData_.record.MoneyAmount) + reward);
  owed_ = userData_.record.MoneyAmount - amount;  // all of it, unless the range's top cut it short
  onRewardOwed.Raise(owed_);
}

std::int32_t Wallet::PayOwed() {
  const std::int32_t paid = owed_;
  owed_ = 0;
  if (paid != 0) onMoneyAmountChanged.Raise(Amount());
  return paid;
}
