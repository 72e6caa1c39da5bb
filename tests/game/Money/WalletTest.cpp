// The one money rule: what each operation of the wallet does to the amount, to the saved
// record and to the announcements.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/game/Money/MoneyScene.h"

namespace moneytest {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One play of the wallet. It starts from saved; afterwards amount is what the wallet holds and
// record is what the save holds. Record exceeds amount by whatever is still owed, so the two
// differ exactly in the plays that owe without collecting.
struct MoneyCase {
  friend void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::int32_t saved;
  std::function<void(Wallet&)> play;
  std::int32_t amount;
  std::int32_t record;
  std::vector<std::int32_t> announced;
};

const MoneyCase kMoneyCases[] = {
    {"AddAnnouncesAndWritesTheRecord", 20, [](Wallet& w) { w.Add(5); }, 25, 25, {25}},
    {"TakeStopsAtZero", 20, [](Wallet& w) { w.Take(30); }, 0, 0, {0}},
    {"APriceTheAmountCoversIsPaid", 20, [](Wallet& w) { EXPECT_TRUE(w.TryPay(20)); }, 0, 0, {0}},
    {"APriceTheAmountFallsShortOfTakesNothing", 20, [](Wallet& w) { EXPECT_FALSE(w.TryPay(21)); }, 20, 20, {}},
    // Not paid until collected, but kept in the record: the record already offers the next quest.
    {"AnOwedRewardIsInTheRecordNotInTheAmount", 10, [](Wallet& w) { w.Owe(40); }, 10, 50, {}},
    {"AnOwedRewardStaysInTheRecordThroughSpending",
     10,
     [](Wallet& w) {
       w.Owe(40);
       // 5 is held and 40 is still owed, so the record ends at 45: spending does not touch what is
       // owed.
       w.Take(5);
     },
     5,
     45,
     {5}},
    {"WhatIsOwedIsPaidOnce",
     10,
     [](Wallet& w) {
       w.Owe(40);
       EXPECT_EQ(w.PayOwed(), 40);
       // Nothing is owed any more, so the second call returns 0 and announces nothing; the single
       // 50 in the expected list shows it.
       EXPECT_EQ(w.PayOwed(), 0);
     },
     50,
     50,
     {50}},
    {"RewardsOwedOneAfterAnotherAddUp",
     10,
     [](Wallet& w) {
       w.Owe(40);
       w.Owe(15);
       EXPECT_EQ(w.PayOwed(), 55);
     },
     65,
     65,
     {65}},
    {"SumsStopAtTheTopOfTheRange", kMax - 1, [](Wallet& w) { w.Add(5); }, kMax, kMax, {kMax}},
    {"AtTheTopWhatIsHeldComesBeforeWhatIsOwed",
     kMax - 10,
     [](Wallet& w) {
       w.Owe(40);
       w.Add(5);
       // Holding kMax - 5 leaves room for 5 in the record, so 35 of the 40 owed are given up and
       // the record stands at kMax.
       EXPECT_EQ(w.Owed(), 5);
     },
     kMax - 5,
     kMax,
     {kMax - 5}},
};

class MoneyRules : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyRules, Play) {
  const MoneyCase& c = GetParam();
  MoneyScene scene(c.saved);
  c.play(scene.wallet);
  EXPECT_EQ(scene.wallet.Amount(), c.amount);
  EXPECT_EQ(scene.service.record.MoneyAmount, c.record);
  // Compares the whole list in order, so an extra announcement fails as surely as a missing one.
  EXPECT_EQ(scene.announced, c.announced);
}

INSTANTIATE_TEST_SUITE_P(Money, MoneyRules, testing::ValuesIn(kMoneyCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace moneytest
