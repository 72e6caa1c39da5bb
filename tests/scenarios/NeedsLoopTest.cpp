// The needs on the real town, headless: the cat left alone starves, walks to the food
// nearest its spawn point and eats it (the place is stocked again 90 s later), and pays
// at the pet shop's food bowl.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"

namespace {

// Turn towards the food by the park bench north-east of the spawn point, walk up to it,
// then release E.
constexpr const char* kToTheFood = "0.5 key down A\n0.86 key up A\n1.0 key down W\n5.35 key up W\n5.6 key tap E\n";
// Turn round to the pet shop across the street and stop at its first food bowl.
constexpr const char* kToTheBowl = "0.5 key down A\n2.08 key up A\n2.2 key down W\n6.2 key up W\n6.4 key tap E\n";

struct Start {
  float food = 100, water = 100;
  int money = 50;
};

// Saves the record the run starts from, runs the game from its start-up scene and returns the report.
nlohmann::json Play(const Start& start, double seconds, const std::string& script) {
  UserData saved;
  saved.CurrentFoodAmount = start.food;
  saved.CurrentWaterAmount = start.water;
  saved.MoneyAmount = start.money;
  return scenario::PlayFrom(saved, {seconds, script});
}

// Food and water start equal and fall alike, so what the food has more was eaten.
float Eaten(const nlohmann::json& report) {
  return report["player"]["food"].get<float>() - report["player"]["water"].get<float>();
}

TEST(NeedsLoop, CatLeftAloneStarves) {
  const auto report = Play({2, 100, 50}, 12, "");
  ASSERT_EQ(report["scene"], "Game");
  EXPECT_EQ(report["player"]["alive"], false);
  EXPECT_EQ(report["player"]["deathReason"], "Died from hunger");
  EXPECT_EQ(report["player"]["food"], 0);
  EXPECT_EQ(report["record"]["CurrentFoodAmount"], 0) << "saved as it was when the scene closed";
  EXPECT_GT(report["player"]["water"].get<float>(), 80);
}

TEST(NeedsLoop, CatEatsTheNearestFoodAndThePlaceIsStockedAgain) {
  const auto fed = Play({50, 50}, 12, kToTheFood);
  EXPECT_EQ(fed["player"]["alive"], true);
  const float eaten = Eaten(fed);
  EXPECT_TRUE(eaten == 10 || eaten == 15 || eaten == 20) << "a sausage, a fish or a can, not " << eaten;
  EXPECT_EQ(fed["foodPlaces"]["stocked"], fed["foodPlaces"]["total"].get<int>() - 1);

  // Eaten about 8 s in: still empty at 95 s, stocked again at 101 s.
  EXPECT_EQ(Play({50, 50}, 95, kToTheFood)["foodPlaces"]["stocked"], fed["foodPlaces"]["stocked"]);
  EXPECT_EQ(Play({50, 50}, 101, kToTheFood)["foodPlaces"]["stocked"], fed["foodPlaces"]["total"]);
}

struct BowlCase {
  const char* name;
  int money;
  int moneyAfter;
  float eaten;
};
void PrintTo(const BowlCase& c, std::ostream* os) { *os << c.name; }

class PetShopBowl : public testing::TestWithParam<BowlCase> {};

TEST_P(PetShopBowl, FeedsOnlyThoseWhoPay) {
  const BowlCase& c = GetParam();
  const auto report = Play({40, 40, c.money}, 10, kToTheBowl);
  EXPECT_EQ(report["money"], c.moneyAfter);
  EXPECT_EQ(report["record"]["MoneyAmount"], c.moneyAfter);
  EXPECT_EQ(Eaten(report), c.eaten);
}

INSTANTIATE_TEST_SUITE_P(Money, PetShopBowl,
                         testing::Values(BowlCase{"Enough", 50, 40, 25}, BowlCase{"ExactlyThePrice", 10, 0, 25},
                                         BowlCase{"TooLittle", 9, 9, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
