// The skin shop on the real scenes, headless: into the shop from the HUD, buy and wear a
// skin, back to town at the pet shop's door wearing it; the shop's own report.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"
#include "support/Process.h"

namespace {

using testsupport::RunProcess;
using testsupport::TempFolder;

// Plays the script headless with a fixed seed and returns the report. The folder belongs to the
// caller, so a second call with the same one starts from the save the first left behind. An empty
// scene leaves the flag out, because the game refuses an empty --scene. A bad exit code is
// recorded without stopping the test.
nlohmann::json RunGame(const TempFolder& data, const std::string& script, const std::string& seconds,
                       const std::string& scene = "") {
  // The stream is a temporary that closes at the end of the statement, so the whole script is on
  // disk before the game starts.
  std::ofstream(data / "input.txt") << script;
  std::vector<std::string> args = {"--headless",   "--seed",    "1",       "--seconds",        seconds,
                                   "--data-dir",   data.path(), "--input", data / "input.txt", "--report",
                                   data / "r.json"};
  if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
  const auto run = RunProcess(TOWNCAT_EXE, args);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return scenario::ReadReport(data / "r.json");
}

TEST(ShopTrip, BuyWearAndComeBackToThePetShopDoorWearingIt) {
  TempFolder data;
  const auto report = RunGame(data,
                              "0.5 tap HUD/Shop\n"
                              "1.5 tap ShopUI/Next\n"
                              "2.5 tap ShopUI/Buy\n"
                              "3.0 tap ShopUI/Wear\n"
                              "3.5 tap ShopUI/Back\n",
                              "5");
  EXPECT_EQ(report["scene"], "Game");
  EXPECT_EQ(report["money"], 0) << "the 50 of a new game paid for the second skin";
  EXPECT_EQ(report["player"]["skin"], 1);
  const auto& at = report["player"]["position"];
  EXPECT_NEAR(at[0].get<double>(), -30.8, 0.3) << "at the pet shop's doorstep, not the start";
  EXPECT_NEAR(at[2].get<double>(), 0.25, 0.3);
  EXPECT_EQ(report["record"]["CurrentSkin"], 1);
  // Skins are unlocked by name but worn by index: buying skin 1 adds "Black", and the starting
  // skin 0 is not listed.
  EXPECT_EQ(report["record"]["UnlockedSkins"], nlohmann::json::array({"Black"}));
  EXPECT_EQ(report["record"]["MoneyAmount"], 0);

  // With an empty script, the second run can know the skin only from the save. Position is not
  // carried over: x is -19.5 again, far outside the 0.3 allowed around the doorstep's -30.8.
  const auto again = RunGame(data, "", "1");
  EXPECT_EQ(again["player"]["skin"], 1) << "the next run starts wearing it";
  const auto& start = again["player"]["position"];
  EXPECT_NEAR(start[0].get<double>(), -19.5, 0.3) << "a new run starts at the spawn point";
}

TEST(ShopTrip, BackingIntoThePetShopDoorOpensTheShop) {
  TempFolder data;
  const auto report = RunGame(data,
                              "0.5 tap HUD/Shop\n"
                              "1.0 tap ShopUI/Back\n"  // out on the doorstep, the door behind the cat
                              "2.0 key down S\n"
                              "4.0 key up S\n",
                              "5");
  EXPECT_EQ(report["scene"], "Shop");
}

TEST(ShopReport, ShowsTheStageTheMoneyAndARefusedPurchase) {
  TempFolder data;
  // The tap at 0.6 starts five seconds of advertisement, so the purchase at 7.0 comes after the
  // reward. The 75 then held is still too little for skin 6, so nothing is deducted.
  const auto report = RunGame(data,
                              "0.3 key tap A\n"              // back from the first skin to the last, the dearest
                              "0.6 tap ShopUI/MoneyForAd\n"  // a five-second advertisement
                              "7.0 tap ShopUI/Buy\n",
                              "8", "Shop");
  EXPECT_EQ(report["scene"], "Shop");
  const auto& shop = report["shop"];
  EXPECT_EQ(shop["currentSkinIndex"], 6);
  EXPECT_EQ(shop["stage"], "Tuxedo");
  EXPECT_EQ(shop["unlocked"], nlohmann::json::array({"Tabby"}));
  EXPECT_EQ(shop["notEnoughPanel"], true);
  EXPECT_EQ(shop["money"], 75) << "50 of a new game and 25 for the advertisement";
  EXPECT_EQ(report["record"]["MoneyAmount"], 75);
}

}  // namespace
