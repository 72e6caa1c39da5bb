// The quest sequence: offering, set-up, completion, skipping and the saved index.
#include <gtest/gtest.h>

#include "engine/ads/AdService.h"
#include "engine/platform/Settings.h"
#include "game/ads/AdsManager.h"
#include "game/economy/Wallet.h"
#include "game/quests/QuestManager.h"
#include "support/InjectWith.h"
#include "tests/game/Quests/QuestFixture.h"

namespace {

using questtest::Log;
using questtest::ScriptedQuest;

// Holds one save service, a wallet over it and the quests under test. A test calls Build first,
// drives the manager through its public calls, then compares the whole log, so that the order of
// the events is checked along with the events themselves. The service is never initialised here,
// so saves are judged by onSaving and not by a file.
class QuestSequence : public questtest::QuestWorld {
 protected:
  // Quests named A, B, C... with the given canSetup flags, and a manager over them that
  // starts from savedIndex.
  void Build(const std::vector<bool>& canSetup, int savedIndex = 0) {
    // Stored settings outlive a manager, which Restart relies on. Without the wipe, a quest taken
    // in an earlier Build could still count as taken in this one.
    engine::Settings::DeleteAll();
    // Set before the manager exists, because its first run further down starts from this index.
    service.record.CurrentQuest = savedIndex;
    for (std::size_t i = 0; i < canSetup.size(); ++i) {
      // Index 0 gives "A" and index 2 gives "C", so a log entry such as "offer B" speaks of
      // quests[1].
      auto* quest = AddQuest<ScriptedQuest>(std::string(1, static_cast<char>('A' + i)));
      quest->canSetup = canSetup[i];
      quest->log = &log;
      quests.push_back(quest);
    }
    manager = AddManager("Quests");
    world.Step(kFrame);  // the manager's first run
  }

  // The game started again over the same record and stored settings: a new manager over
  // quests that are all idle again.
  void Restart() {
    // The quest objects are used again and not made anew, so the flag has to be put back by hand.
    for (auto* q : quests) q->setUp = false;
    // Two live managers would both advance when one of the shared quests completes. Switching the
    // old one off also pays out a reward it still owes.
    manager->gameObject().SetActive(false);
    // Cleared between the two managers: what the old one raised on its way out is dropped, the new
    // one's first offer is kept.
    log.clear();
    manager = AddManager("QuestsAgain");
    world.Step(kFrame);
  }

  // A manager over `quests`, woken once wired as a scene's is.
  QuestManager* AddManager(const char* name) {
    engine::GameObject* object = world.CreateObject(name);
    // Inactive while it is wired, so that the service, the wallet, the event watch and the quest
    // list are all in place when SetActive(true) wakes it. The watch has to be there by then to
    // record the first offer.
    object->SetActive(false);
    auto* added = object->AddComponent<QuestManager>();
    testsupport::InjectWith(*added, service, wallet);
    events.Watch(*added);
    for (auto* q : quests) added->quests.emplace_back(q);
    object->SetActive(true);
    return added;
  }

  // Raises goalMet only while the player stands in the quest's zone, then lowers it, so that a
  // quest taken on a second time needs another call to be completed.
  void Complete(ScriptedQuest& quest) {
    quest.goalMet = true;
    StandIn(quest);
    quest.goalMet = false;
  }

  // The saves the service makes at the end of a frame in which no play time went by: the
  // ones asked for.
  int SavesAskedFor() {
    int saves = 0;
    engine::Connection counted = service.onSaving.Connect(this, 0, [&] { ++saves; });
    // Zero seconds add nothing to the autosave clock, so onSaving fires here only for a save that
    // was asked for. The call also uses the request up, which is why a test may call this just to
    // start counting from nothing.
    service.AutoSave(0);
    return saves;
  }

  // Declared ahead of the wallet, which is built over it: members are made in this order and
  // destroyed in reverse.
  UserDataService service;
  Wallet wallet{service};
  // In list order. Build appends to it, so a test that builds more than once clears it in between.
  std::vector<ScriptedQuest*> quests;
  QuestManager* manager = nullptr;
};

// B sits at the saved index 1 with canSetup false. The flag steers where an advance lands; it does
// not overrule the saved index.
TEST_F(QuestSequence, FirstRunOffersTheSavedQuestWithoutSettingItUp) {
  Build({true, false, true}, 1);
  EXPECT_EQ(log, (Log{"offer B"})) << "offered even though B may not be set up";
  EXPECT_EQ(manager->currentQuestIndex, 1);
  EXPECT_FALSE(quests[1]->setUp);
}

TEST_F(QuestSequence, ASavedIndexOutsideTheListStartsAtTheFirstQuest) {
  // Three quests make 0 to 2 the valid range: 3 is the first index past the end, 7 lies further
  // out and -1 lies below it.
  for (int saved : {3, 7, -1}) {
    log.clear();
    // Left uncleared, the second round would run over six quests, three of them from the round
    // before.
    quests.clear();
    Build({true, true, true}, saved);
    EXPECT_EQ(log, (Log{"offer A"})) << "saved " << saved;
  }
}

// CurrentQuest answers null for an empty list, and both controls have to cope with that before
// they touch a quest.
TEST_F(QuestSequence, AnEmptyListOffersNothingAndIgnoresTheControls) {
  Build({});
  manager->SetupCurrentQuest();
  manager->OnLevelSkip();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(manager->CurrentQuest(), nullptr);
}

TEST_F(QuestSequence, SettingUpTwiceSetsUpOnceAndSavesTheIndex) {
  Build({true, true}, 1);
  service.record.CurrentQuest = 0;  // so that only the set-up can bring the 1 back
  manager->SetupCurrentQuest();
  manager->SetupCurrentQuest();
  EXPECT_EQ(log, (Log{"offer B", "setup B", "active B"}));
  EXPECT_EQ(service.record.CurrentQuest, 1);
  EXPECT_EQ(SavesAskedFor(), 1) << "a quest just taken is on disk at the end of the frame, not 30 s later";
}

// Refusing differs from canSetup being false: the set-up is tried and fails. The manager has to
// notice this before it raises the activation event and writes the index.
TEST_F(QuestSequence, AQuestThatRefusesToSetUpIsNeitherActivatedNorSaved) {
  Build({true, true}, 1);
  quests[1]->refuses = true;
  // Differs from B's index 1, so that a wrongly saved index would show.
  service.record.CurrentQuest = 0;
  manager->SetupCurrentQuest();
  EXPECT_EQ(log, (Log{"offer B"}));
  EXPECT_EQ(service.record.CurrentQuest, 0);
  EXPECT_EQ(SavesAskedFor(), 0);
}

// A is offered only because the saved index 0 points at it; an advance would step over it. Once
// offered, it can be taken like any other.
TEST_F(QuestSequence, ASavedQuestThatMayNotBeSetUpIsSetUpWhenOffered) {
  Build({false, true});
  manager->SetupCurrentQuest();
  EXPECT_TRUE(quests[0]->setUp);
}

// Restart clears the log, so the set-up and activation seen here come from the new manager's first
// run, with no call to SetupCurrentQuest. The index alone does not bring this about: after Build
// the same index 1 leads to an offer and nothing more.
TEST_F(QuestSequence, AQuestTakenBeforeARestartIsTakenAgain) {
  Build({true, true}, 1);
  manager->SetupCurrentQuest();
  Restart();
  EXPECT_EQ(log, (Log{"offer B", "setup B", "active B"}));
}

// Two endings in a row: A is completed, which leads to B, then B is taken and skipped, which leads
// to C. Each ending must also undo whatever makes a taken quest be taken again, or the next one
// would be set up unasked.
TEST_F(QuestSequence, AQuestDoneOrSkippedIsOnlyOfferedAfterARestart) {
  Build({true, true, true});
  manager->SetupCurrentQuest();
  Complete(*quests[0]);
  Restart();
  EXPECT_EQ(log, (Log{"offer B"})) << "done";
  manager->SetupCurrentQuest();
  manager->OnLevelSkip();
  Restart();
  EXPECT_EQ(log, (Log{"offer C"})) << "skipped";
}

// The manager hears of the completion while the quest is still announcing it. That is why A's
// take-down and B's offer stand between "complete" and "reward 25": when the reward is announced,
// the next quest has already been offered.
TEST_F(QuestSequence, CompletionRunsTheSequenceWithTheManagerAdvancingInsideIt) {
  Build({true, true});
  manager->SetupCurrentQuest();
  log.clear();
  service.record.CurrentQuest = 0;
  Complete(*quests[0]);
  EXPECT_EQ(log, (Log{"exit", "complete", "desetup A", "offer B", "reward 25"}));
  EXPECT_FALSE(quests[0]->setUp);
  EXPECT_FALSE(quests[1]->setUp) << "the next quest is only offered";
  EXPECT_EQ(service.record.CurrentQuest, 1) << "the next quest is kept in the record too";
}

// The reward flows one way: the quest done owes it in the wallet (the record counts it at
// once, the amount does not), the player's collecting pays it, once, and asks for a save.
TEST_F(QuestSequence, ACompletedQuestsRewardIsOwedUntilCollectedAndPaidOnce) {
  service.record.MoneyAmount = 10;
  Build({true, true});
  manager->SetupCurrentQuest();
  // Uses up the save that taking the quest asked for, so that it cannot pass for the one that
  // collecting must ask for.
  SavesAskedFor();
  Complete(*quests[0]);
  EXPECT_EQ(wallet.Amount(), 10);
  // 10 saved plus 25 owed. If the record still said 10 here, a game ended now would come back at
  // the next quest with the reward lost.
  EXPECT_EQ(service.record.MoneyAmount, 35) << "the record offers the next quest: it holds the reward too";
  EXPECT_EQ(manager->CollectReward(), 25);
  EXPECT_EQ(wallet.Amount(), 35);
  EXPECT_EQ(SavesAskedFor(), 1) << "collected: on disk at the end of the frame";
  EXPECT_EQ(manager->CollectReward(), 0) << "paid once";
  EXPECT_EQ(service.record.MoneyAmount, 35);
}

TEST_F(QuestSequence, ARewardStillOwedWhenTheSceneEndsIsPaidThenAndNotAgain) {
  service.record.MoneyAmount = 10;
  Build({true, true});
  manager->SetupCurrentQuest();
  Complete(*quests[0]);
  manager->gameObject().SetActive(false);  // the scene ends with the reward panel open
  EXPECT_EQ(wallet.Amount(), 35) << "the next scene has it";
  EXPECT_EQ(service.record.MoneyAmount, 35) << "counted once";
  // Switches the old manager off once more and wakes a new one. The amount stays at 35, so neither
  // of them pays the 25 again.
  Restart();
  EXPECT_EQ(manager->CollectReward(), 0) << "nothing is owed to the new manager";
  EXPECT_EQ(wallet.Amount(), 35);
}

// With one quest the advance wraps from 0 back to 0, so the quest just taken down is the one
// offered, again ahead of the reward entry.
TEST_F(QuestSequence, ASingleQuestIsOfferedAgainAfterItsCompletion) {
  Build({true});
  manager->SetupCurrentQuest();
  Complete(*quests[0]);
  EXPECT_FALSE(quests[0]->setUp);
  EXPECT_EQ(log.back(), "reward 25");
  EXPECT_EQ(log[log.size() - 2], "offer A");
  manager->SetupCurrentQuest();
  EXPECT_TRUE(quests[0]->setUp) << "and can be taken on again";
}

// Where an advance from `from` lands, for the quests' canSetup flags.
struct AdvanceCase {
  // GoogleTest finds this through the argument's type and prints the case's name in a failure.
  friend void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // One flag for each quest, so its size is also the length of the list.
  std::vector<bool> canSetup;
  // This quest is set up and completed whatever its own flag says, as in NoneCanBeSetUp.
  int from;
  int to;
};

class QuestAdvance : public QuestSequence, public testing::WithParamInterface<AdvanceCase> {};

// The saved index puts the manager at `from`; completing that quest is what makes it advance.
TEST_P(QuestAdvance, StepsOverEveryQuestThatCannotBeSetUp) {
  const AdvanceCase& c = GetParam();
  Build(c.canSetup, c.from);
  manager->SetupCurrentQuest();
  Complete(*quests[static_cast<std::size_t>(c.from)]);
  EXPECT_EQ(manager->currentQuestIndex, c.to);
  ASSERT_EQ(manager->CurrentQuest(), quests[static_cast<std::size_t>(c.to)]);
}

// OverThreeRecordedToTheFirst starts at 1, passes over 2, 3 and 4, wraps, and lands on 0.
// BackOntoItself passes over 1 and comes round to where it began. With no quest allowed the search
// must still end, and it settles on the next one, 1. The lambda makes each name part of a test's
// name, so names must be unique and hold letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, QuestAdvance,
                         testing::Values(AdvanceCase{"ToTheNext", {true, true, true, true}, 1, 2},
                                         AdvanceCase{"LastWrapsToFirst", {true, true, true, true}, 3, 0},
                                         AdvanceCase{"OverOneRecorded", {true, false, true, true}, 0, 2},
                                         AdvanceCase{"OverTwoRecorded", {true, false, false, true}, 0, 3},
                                         AdvanceCase{
                                             "OverThreeRecordedToTheFirst", {true, true, false, false, false}, 1, 0},
                                         AdvanceCase{"OverTheFirstAfterWrapping", {false, true, true}, 2, 1},
                                         AdvanceCase{"BackOntoItself", {true, false}, 0, 0},
                                         AdvanceCase{"NoneCanBeSetUp", {false, false, false}, 0, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// Nothing was set up for A, so there is nothing to take down and the manager goes straight on to
// B.
TEST_F(QuestSequence, SkippingAnOfferedQuestDoesNotTakeItDown) {
  Build({true, true});
  manager->OnLevelSkip();
  EXPECT_EQ(log, (Log{"offer A", "offer B"})) << "no desetup, no completion events";
}

// The same take-down and advance as after a completion, but without the exit, complete and reward
// entries.
TEST_F(QuestSequence, SkippingAnActiveQuestTakesItDownWithoutReward) {
  Build({true, true});
  manager->SetupCurrentQuest();
  log.clear();
  manager->OnLevelSkip();
  EXPECT_EQ(log, (Log{"desetup A", "offer B"}));
}

// Advancing is the manager's part, not the quest's, so with the manager disabled the index stays
// at 0.
TEST_F(QuestSequence, ADisabledManagerNoLongerAdvances) {
  Build({true, true});
  manager->SetupCurrentQuest();
  manager->SetEnabled(false);
  Complete(*quests[0]);
  EXPECT_EQ(manager->currentQuestIndex, 0);
}

TEST_F(QuestSequence, ZoneTextsFollowThePlayerAndTheSetUp) {
  Build({true});
  quests[0]->enDescription = "Find the fish";
  log.clear();
  quests[0]->OnTriggerEnter(*playerBody);  // offered, not set up: nothing shown
  quests[0]->OnTriggerExit(*playerBody);   // hidden all the same
  EXPECT_EQ(log, (Log{"exit"}));
  manager->SetupCurrentQuest();
  log.clear();
  // The stray body is not the player: its enter, exit and stay must leave the log empty, even with
  // goalMet true, which would complete the quest for the player.
  quests[0]->OnTriggerEnter(*strayBody);
  quests[0]->OnTriggerExit(*strayBody);
  quests[0]->goalMet = true;
  quests[0]->OnTriggerStay(*strayBody);  // only the player's stay checks the goal
  EXPECT_TRUE(log.empty());
  quests[0]->OnTriggerEnter(*playerBody);
  // goalMet is still true at this point, yet entering shows the text and completes nothing.
  EXPECT_EQ(log, (Log{"enter Find the fish"}));
}

// With the advertising stand-in: ads load after half a second and last five.
class QuestAds : public QuestSequence {
 protected:
  // Ends with an advertisement ready to show: one second of frames is twice the half second that
  // loading takes. closeEarly decides whether the advertisement is closed before it has earned its
  // reward.
  void WithAds(bool closeEarly) {
    engine::AdsConfig config;
    config.closeEarly = closeEarly;
    world.Get<engine::AdService>().SetConfig(config);
    auto* ads = world.CreateObject("Ads")->AddComponent<AdsManager>();
    ads->rewardId = "rewarded";
    ads->interstitialId = "interstitial";
    ads->bannerId = "banner";
    Build({true, true});
    Run(1.0f);  // initialised and loaded
  }
  // Steps whole frames, so it can run past the time asked for by less than a frame.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
  }
  // Null while no advertisement is up, so tests assert on it before they read `rewarded`.
  const engine::AdShowState* Showing() { return world.Get<engine::AdService>().showing(); }
};

TEST_F(QuestAds, SetUpShowsOneInterstitialAndDoesNotWaitForIt) {
  WithAds(false);
  manager->SetupCurrentQuest();
  // Checked before another frame has run, so the quest cannot have waited for the advertisement.
  EXPECT_TRUE(quests[0]->setUp);
  Run(0.1f);
  ASSERT_NE(Showing(), nullptr);
  EXPECT_FALSE(Showing()->rewarded);
  Run(6.0f);
  ASSERT_EQ(Showing(), nullptr);
  manager->SetupCurrentQuest();
  Run(0.1f);
  EXPECT_EQ(Showing(), nullptr) << "the quest was already set up: no second request";
}

TEST_F(QuestAds, ASkipHappensOnlyForAWatchedAdvertisement) {
  for (bool closeEarly : {false, true}) {
    SCOPED_TRACE(closeEarly ? "closed early" : "watched");
    log.clear();
    quests.clear();
    WithAds(closeEarly);
    // Unlike OnLevelSkip, which advances at once, this asks for a rewarded advertisement and
    // leaves the index alone until the reward comes.
    manager->SkipCurrentQuest();
    Run(0.1f);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_TRUE(Showing()->rewarded);
    EXPECT_EQ(manager->currentQuestIndex, 0) << "nothing before the reward";
    // Longer than the five seconds an advertisement lasts, so an index still at 0 means the skip
    // was refused and not that it is pending.
    Run(6.0f);
    EXPECT_EQ(manager->currentQuestIndex, closeEarly ? 0 : 1);
  }
}

}  // namespace
