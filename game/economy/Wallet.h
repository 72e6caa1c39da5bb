#pragma once
// The player's money, one for the run, bound beside UserDataService. The amount lives in the
// saved record's MoneyAmount, so every change is in the record at once and reaches the disk
// with the service's next save. One rule for every change: never below zero, never past the
// top of the record's 32-bit range. Every change of the amount is announced on
// onMoneyAmountChanged.
// A reward owed (a quest done, its reward not yet collected) is counted in the record from the
// moment it is owed, so ending the game first does not lose it, but joins the amount only
// when paid; rewards owed one after another add up. The record is loaded or started over only
// while nothing is owed (with no scene running).
#include <cstdint>

#include "engine/core/Event.h"

class UserDataService;

class Wallet {
 public:
  explicit Wallet(UserDataService& userData) : userData_(userData) {}

  // The new amount, after every change.
  engine::Event<std::int32_t> onMoneyAmountChanged;
  // The reward now owed, as it becomes owed.
  engine::Event<std::int32_t> onRewardOwed;

  // What the player can spend: the record's money less the reward owed.
  std::int32_t Amount() const;
  std::int32_t Owed() const { return owed_; }

  void Add(std::int32_t amount);
  // What the amount does not cover leaves it at zero.
  void Take(std::int32_t amount);
  // False, and nothing taken, when the amount is short of the price.
  bool TryPay(std::int32_t price);

  // Counts the reward in the record now and in the amount once paid.
  void Owe(std::int32_t reward);
  // Moves what is owed into the amount; what it paid (0 when nothing was owed).
  std::int32_t PayOwed();

 private:
  // The record's money set to `amount` plus what is owed, within the range.
  void Record(long long amount);

  UserDataService& userData_;
  std::int32_t owed_ = 0;  // within the record's money
};
