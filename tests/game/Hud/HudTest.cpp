// The HUD: its labels, bars and panels follow the game's events, and the completion
// panel's reward sequence pays, counts up, fades out and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/cat/CatController.h"
#include "game/economy/Wallet.h"
#include "game/hud/UIManager.h"
#include "game/needs/NeedsController.h"
#include "game/needs/PaidInteractable.h"
#include "game/player/Player.h"
#include "game/quests/DestinationQuest.h"
#include "game/quests/QuestManager.h"
#include "game/save/UserDataService.h"
#include "support/InjectWith.h"

namespace {

// Wires a HUD by hand to a cat, a wallet and a quest list, then raises the game's events and reads
// labels, bars and panels back. The constructor builds the player and services first, fills in the
// HUD's references while its object is off, wakes it and steps one frame, so each test starts from
// a running HUD showing 50 coins. Most tests raise an event and check the result at once. The
// reward tests step frame by frame and record the money label as the payment sequence runs.
class Hud : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 50;

  Hud() {
    engine::GameObject* player = world.CreateObject("Cat");
    // The tag marks this object as the player for code that looks it up that way.
    player->tag = "Player";
    player->AddComponent<engine::Rigidbody>();
    player->AddComponent<engine::Animator>();
    cat = player->AddComponent<CatController>();
    needs = player->AddComponent<NeedsController>();
    auto* playersCat = player->AddComponent<Player>();
    playersCat->controller = cat;
    playersCat->needs = needs;
    // A list of member pointers lets one loop set the three intervals. At a million seconds each,
    // no need runs down unless a test shortens its interval.
    for (float NeedsController::*interval :
         {&NeedsController::foodDecreaseInterval, &NeedsController::waterDecreaseInterval,
          &NeedsController::sleepDecreaseInterval})
      needs->*interval = 1e6f;  // no decay during a test

    // Set before the HUD first runs, so the label opens on 50. Several tests compare with this
    // number.
    service.record.MoneyAmount = 50;

    quest = world.CreateObject("Eat")->AddComponent<DestinationQuest>();
    quest->enDescription = "Eat";
    quest->reward = 10;
    questList = world.CreateObject("Quests")->AddComponent<QuestManager>();
    testsupport::InjectWith(*questList, service, wallet);
    questList->SetEnabled(false);  // its events are raised by hand
    questList->quests = {quest};

    engine::GameObject* hudObject = world.CreateObject("HUD");
    hudObject->SetActive(false);  // woken once wired, as a scene is
    hud = hudObject->AddComponent<UIManager>();
    testsupport::InjectWith(*hud, questList, wallet, playersCat);
    const auto label = [&](const char* name) { return Under(hudObject, name)->AddComponent<engine::Text>(); };
    const auto image = [&](const char* name) { return Under(hudObject, name)->AddComponent<engine::Image>(); };
    // Half a second without looping gives the reward sequence an end to wait for: about 30 frames
    // at 1/60. With playOnAwake off, the effects do not start when the HUD wakes.
    const auto particles = [&](const char* name) {
      auto* p = Under(hudObject, name)->AddComponent<engine::ParticleSystem>();
      p->looping = false;
      p->playOnAwake = false;
      p->duration = 0.5f;
      return p;
    };
    hud->moneyText = label("Money");
    hud->questDescription = label("Quest");
    hud->taskDescription = label("Task");
    hud->priceText = label("Price");
    hud->actionHint = label("Hint");
    hud->mobileActionHint = Under(hudObject, "MobileHint");
    hud->deathPanel = Under(hudObject, "Death");
    // Under looks up the parent by name, so the Death object has to be made on the line before.
    // The same holds for Complete and its two children.
    hud->deathReason = label("Death/Reason");
    hud->completePanel = Under(hudObject, "Complete");
    hud->questRewardText = label("Complete/Reward");
    hud->ok = Under(hudObject, "Complete/Ok");
    hud->healthBar.bar = image("Health");
    hud->foodBar.bar = image("Food");
    hud->waterBar.bar = image("Water");
    hud->sleepBar.bar = image("Sleep");
    hud->black = image("Black");
    hud->black->SetColor(engine::Color::clear);
    hud->fireworks = particles("Fireworks");
    hud->moneyParticle = particles("MoneyParticle");
    // Hidden only after their children are attached and before the HUD wakes, which matches how
    // the template starts.
    for (engine::GameObject* hidden : {hud->deathPanel.get(), hud->completePanel.get()}) hidden->SetActive(false);
    hudObject->SetActive(true);
    world.Step(kFrame);  // first runs
  }

  // Splits at the last slash: "Complete/Ok" makes "Ok" under the existing "Complete", while
  // "Money" has no slash and goes directly under the root.
  engine::GameObject* Under(engine::GameObject* root, const std::string& path) {
    const auto slash = path.rfind('/');
    engine::Transform* parent = &root->transform();
    if (slash != std::string::npos) parent = root->transform().Find(path.substr(0, slash));
    return world.CreateObject(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
  }

  // Reads the label's own flag only, so a label under a hidden panel can still count as shown.
  bool Shown(const engine::Text& label) const { return label.gameObject().activeSelf(); }

  // Outlive the world: the quest rewards are paid and saved as the world goes.
  UserDataService service;
  // Built on the service and so declared after it. Reverse destruction then takes the world first,
  // the wallet next and the service last.
  Wallet wallet{service};
  engine::World world;
  CatController* cat = nullptr;
  NeedsController* needs = nullptr;
  DestinationQuest* quest = nullptr;
  QuestManager* questList = nullptr;
  UIManager* hud = nullptr;
};

TEST_F(Hud, LabelsReadAsTheEventsSay) {
  engine::GameObject* bowl = world.CreateObject("Bowl");
  struct Case {
    const char* what;
    std::function<void()> raise;
    // A pointer to the manager's field, so one loop can read a different label for each case.
    engine::Ptr<engine::Text> UIManager::*label;
    std::string expected;
  };
  // The cases run in this order on one HUD. The money case raises the event with -3 and leaves the
  // wallet alone: the label repeats the amount it is sent, and the balance is still 50 afterwards.
  // The <sprite=0> ending is the inline coin.
  const Case cases[] = {
      {"money at start", [] {}, &UIManager::moneyText, "50"},
      {"money", [&] { wallet.onMoneyAmountChanged.Raise(-3); }, &UIManager::moneyText, "-3"},
      {"quest", [&] { questList->onQuestChanged.Raise(quest); }, &UIManager::questDescription,
       "Eat. Reward: 10<sprite=0>"},
      {"zone", [&] { quest->onEnterQuestZone.Raise("Jump on top of cars - 2"); }, &UIManager::taskDescription,
       "Jump on top of cars - 2"},
      {"price", [&] { PaidInteractable::onPlayerEnter.Raise("PRICE 5", &bowl->transform()); }, &UIManager::priceText,
       "PRICE 5<sprite=0>"},
      {"reward", [&] { wallet.Owe(25); }, &UIManager::questRewardText, "+25<sprite=0>"},
      {"death", [&] { cat->Die("Caught by the goat"); }, &UIManager::deathReason, "Caught by the goat"},
  };
  for (const Case& c : cases) {
    c.raise();
    EXPECT_EQ((hud->*c.label)->text, c.expected) << c.what;
  }
  EXPECT_TRUE(Shown(*hud->taskDescription));
  EXPECT_TRUE(hud->completePanel->activeSelf()) << "shown, not paid";
  // Owing 25 opened the completion panel, but the balance must not move until the player confirms.
  EXPECT_EQ(wallet.Amount(), 50);
  EXPECT_EQ(hud->paidInteractableTransform.get(), &bowl->transform());
}

TEST_F(Hud, ZoneTextAndActionHintShowAndHide) {
  quest->onEnterQuestZone.Raise("Eat from a bowl");
  quest->onExitQuestZone.Raise();
  EXPECT_FALSE(Shown(*hud->taskDescription));
  // Hiding first puts the hint in the state an earlier hint leaves behind, so showing it again has
  // to undo that.
  hud->HideActionHint();
  hud->ShowActionHint("Press E to eat");
  EXPECT_TRUE(hud->mobileActionHint->activeSelf());
  EXPECT_TRUE(Shown(*hud->actionHint)) << "a hint hidden once is readable again";
  EXPECT_EQ(hud->actionHint->text, "Press E to eat");
}

TEST_F(Hud, ABowlNotPaidForSaysWhyForAMoment) {
  NeedsController::onCatCannotPay.Raise();
  EXPECT_TRUE(Shown(*hud->actionHint));
  EXPECT_EQ(hud->actionHint->text, "Not enough coins");
  // 130 frames at 1/50 are 2.6 seconds, by which time the message has to be gone.
  for (int frame = 0; frame < 130; ++frame) world.Step(kFrame);
  EXPECT_FALSE(hud->mobileActionHint->activeSelf()) << "gone after a few seconds";
}

// The maxima differ on purpose: 10 of 40 is 0.25 and 13 of 65 is 0.2, so a bar that always divided
// by 100 would fail.
TEST_F(Hud, BarsShowLevelOverMaximum) {
  NeedsController::onFoodAmountChanged.Raise(25, 100);
  NeedsController::onWaterAmountChanged.Raise(10, 40);
  NeedsController::onSleepAmountChanged.Raise(0, 100);
  cat->onCatHealthChanged.Raise(13, 65);
  EXPECT_FLOAT_EQ(hud->foodBar.bar->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(hud->waterBar.bar->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(hud->sleepBar.bar->fillAmount, 0.0f);
  EXPECT_FLOAT_EQ(hud->healthBar.bar->fillAmount, 0.2f);
}

TEST_F(Hud, TheDeathsReasonShowsUntilARevivalClearsIt) {
  cat->Die("Died from lack of sleep");
  cat->Die("Died from hunger");  // already dead: no second reason
  // Die sets the reason, while the panel opens on this event, which the test raises itself.
  cat->onCatDie.Raise();
  EXPECT_TRUE(hud->deathPanel->activeSelf());
  EXPECT_EQ(hud->deathReason->text, "Died from lack of sleep");
  hud->OnReviveReward();
  EXPECT_FALSE(hud->deathPanel->activeSelf());
  EXPECT_TRUE(cat->IsAlive());
  // The revival refills the three needs, and the bars must follow without waiting for the next
  // decay.
  for (const auto* bar : {&hud->foodBar, &hud->waterBar, &hud->sleepBar}) EXPECT_FLOAT_EQ(bar->bar->fillAmount, 1.0f);
  EXPECT_EQ(hud->deathReason->text, "") << "the revived cat is alive";
}

// For each need in turn, the level is set to 1 and the interval to one frame, so it runs out
// within a few frames while the other two hold still. The reason has to come from the need that
// ran out.
TEST_F(Hud, ANeedThatRunsOutNamesItsCauseOnTheDeathPanel) {
  struct NeedCase {
    const char* need;
    float NeedsController::*interval;
    void (NeedsController::*setLevel)(float);
    const char* shown;
  };
  const NeedCase cases[] = {
      {"food", &NeedsController::foodDecreaseInterval, &NeedsController::SetCurrentFoodAmount, "Died from hunger"},
      {"water", &NeedsController::waterDecreaseInterval, &NeedsController::SetCurrentWaterAmount, "Died from thirst"},
      {"sleep", &NeedsController::sleepDecreaseInterval, &NeedsController::SetCurrentSleepAmount,
       "Died from lack of sleep"},
  };
  for (const NeedCase& c : cases) {
    (needs->*c.setLevel)(1);
    needs->*c.interval = kFrame;
    for (int frame = 0; frame < 5 && cat->IsAlive(); ++frame) world.Step(kFrame);
    ASSERT_FALSE(cat->IsAlive()) << c.need;
    EXPECT_EQ(hud->deathReason->text, c.shown) << c.need;
    // Back to the long interval before the revival, so this need does not go on draining while the
    // next one is tested. The revival then gives the next case a living cat.
    needs->*c.interval = 1e6f;
    hud->OnReviveReward();
  }
}

TEST_F(Hud, ARevivedCatShowsItsFullHealth) {
  // Far more damage than the cat has health: the bar must stop at exactly 0 rather than go below
  // it.
  cat->ReceiveDamage(9999, "Died in car accident");
  ASSERT_FLOAT_EQ(hud->healthBar.bar->fillAmount, 0.0f);
  cat->onCatDie.Raise();
  hud->OnReviveReward();
  EXPECT_FLOAT_EQ(hud->healthBar.bar->fillAmount, 1.0f) << "not an empty bar until the next hit";
}

TEST_F(Hud, OnePriceTrackerFollowsTheLatestBowlUntilTheCatInteracts) {
  engine::GameObject* first = world.CreateObject("FoodBowl");
  engine::GameObject* second = world.CreateObject("WaterBowl");
  PaidInteractable::onPlayerEnter.Raise("PRICE 5", &first->transform());
  // The second bowl is entered with no exit from the first, so both the text and the tracked
  // transform must be replaced, not added to.
  PaidInteractable::onPlayerEnter.Raise("PRICE 8", &second->transform());
  EXPECT_EQ(hud->priceText->text, "PRICE 8<sprite=0>");
  EXPECT_EQ(hud->paidInteractableTransform.get(), &second->transform());
  EXPECT_TRUE(hud->IsTrackingPrice());
  NeedsController::onCatInteract.Raise();
  EXPECT_FALSE(Shown(*hud->priceText));
  EXPECT_FALSE(hud->IsTrackingPrice());
}

TEST_F(Hud, ADisabledHudHearsNothing) {
  hud->SetEnabled(false);
  // The wallet really changes to 57. The label staying at 50 shows that the disabled HUD no longer
  // listens.
  wallet.Add(7);
  cat->onCatDie.Raise();
  EXPECT_EQ(hud->moneyText->text, "50");
  EXPECT_FALSE(hud->deathPanel->activeSelf());
}

// The money counter frame by frame through a confirmed reward.
struct RewardCase {
  friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int moneyBefore;
  int reward;
  float dt;
};

class HudReward : public Hud, public testing::WithParamInterface<RewardCase> {};

// Confirms a reward and records the money label once per frame until the screen is black. The
// recording then shows when the wallet was paid and whether the counter held the old total,
// climbed without falling back and ended on the exact sum.
TEST_P(HudReward, PaysAfterTheFireworksAndCountsUpToTheExactTotal) {
  const RewardCase& c = GetParam();
  // Asks the wallet for the difference, such as -60 to go from 50 to -10. The balance is read back
  // on the next line, so the expected total rests on what the wallet really holds.
  wallet.Add(c.moneyBefore - wallet.Amount());
  const int before = wallet.Amount();
  wallet.Owe(c.reward);  // a quest done
  const int total = before + c.reward;
  hud->GetReward();
  EXPECT_FALSE(hud->ok->activeSelf());
  std::vector<std::string> shown;
  bool paid = false;
  std::size_t paidAt = 0;  // the first frame shown after the payment
  // Ends on full black, and the limit of 1000 frames keeps a stuck sequence from hanging the test.
  for (int frame = 0; frame < 1000 && hud->black->color() != engine::Color::black; ++frame) {
    // Checked before this frame's text is recorded, so paidAt is the index of the first text seen
    // with the money already in the wallet.
    if (!paid && wallet.Amount() == total) {
      paid = true;
      paidAt = shown.size();
      EXPECT_FALSE(hud->fireworks->isPlaying()) << "paid only after the fireworks";
    }
    shown.push_back(hud->moneyText->text);
    world.Step(c.dt);
  }
  // Fatal, because paidAt means nothing if the payment never came.
  ASSERT_TRUE(paid);
  EXPECT_EQ(shown.back(), std::to_string(total)) << "the count-up ends on the total";
  // The old total holds until the count-up (never shown below 0), which only climbs: the
  // new total shows at the end, not once at the payment and then again.
  EXPECT_EQ(shown[paidAt], std::to_string(before)) << "the payment leaves the old total up";
  for (std::size_t i = 1; i < shown.size(); ++i) {
    // Only the total itself is skipped. If it appeared too early, as in 50, 75, 51, the 51 would
    // be compared with 75 and fail.
    if (shown[i] == std::to_string(total)) continue;
    // The floor is 0, or the starting amount if that is negative: from -10 the counter may show
    // -10 but nothing lower.
    EXPECT_GE(std::stoll(shown[i]), std::min(0LL, std::stoll(shown[0]))) << "frame " << i;
    EXPECT_GE(std::stoll(shown[i]), std::stoll(shown[i - 1])) << "frame " << i;
  }
  EXPECT_FALSE(hud->completePanel->activeSelf());
  EXPECT_TRUE(hud->ok->activeSelf());
  // No advertising here: the interstitial's place is taken at once and the screen fades back.
  for (int frame = 0; frame < 100; ++frame) world.Step(c.dt);
  // The hundred frames above are about 1.7 seconds at 1/60 and 30 seconds at 0.3, and the fade
  // back has to finish in either.
  EXPECT_EQ(hud->black->color(), engine::Color::clear);
}

INSTANTIATE_TEST_SUITE_P(Cases, HudReward,
                         testing::Values(RewardCase{"Usual", 50, 25, 1.0f / 60}, RewardCase{"LongFrames", 0, 40, 0.3f},
                                         RewardCase{"AfterADebtWasRefused", -10, 5, 1.0f / 60}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Hud, AnUnconfirmedPanelPaysNothing) {
  wallet.Owe(40);
  // Six seconds at 1/50, far longer than the half-second fireworks, so a sequence that started by
  // itself would have paid by then.
  for (int frame = 0; frame < 300; ++frame) world.Step(kFrame);
  EXPECT_EQ(wallet.Amount(), 50);
  EXPECT_EQ(hud->moneyText->text, "50");
}

}  // namespace
