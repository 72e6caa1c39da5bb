// Strikes that land when the attack animation ends, health and death, the crouching aim
// and the leap at a target.
#include <ostream>
#include <string>
#include <vector>

#include "CatFixture.h"
#include "engine/math/Vector.h"
#include "game/targets/Target.h"
#include "support/InjectWith.h"

namespace cattest {
namespace {

// Counts the target notices the cat gives while alive.
class TargetEvents {
 public:
  explicit TargetEvents(CatController& cat) : cat_(cat) {
    testsupport::InjectWith(cat_, &notices_);
    counted_.Connect(notices_.onPlayerEnter, this, 1, [this] { ++enters; });
    counted_.Connect(notices_.onPlayerExit, this, 2, [this] { ++exits; });
  }
  ~TargetEvents() { testsupport::InjectWith(cat_); }  // from a scene without notices
  int enters = 0;
  int exits = 0;

 private:
  CatController& cat_;
  TargetNotices notices_;
  engine::Subscriptions counted_;
};

// Whether an attack starts and whether it lands are separate outcomes: a strike can begin and
// still do no damage.
struct StrikeCase {
  const char* name;
  float distance;       // from the cat when the attack is asked for
  float distanceAtEnd;  // when the strike animation ends
  bool strikes;
  int damage;
};
// Googletest picks this up to print the parameter by name in its messages instead of as raw bytes.
void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }

class Strike : public CatWorld, public testing::WithParamInterface<StrikeCase> {};

TEST_P(Strike, LandsWhenTheAnimationEndsAndOnlyWithinReach) {
  const StrikeCase& c = GetParam();
  Dummy* dummy = MakeDummy({0, 0, c.distance});
  cat->SetCurrentTarget(dummy);
  cat->ApplyInput(0, 0, false, false, true);
  Step();
  EXPECT_FALSE(cat->attacking) << "the request is cleared either way";
  EXPECT_EQ(animator->IsInState("Attack"), c.strikes);
  EXPECT_EQ(cat->IsStriking(), c.strikes);
  cat->ApplyInput(0, 0, false, false, false);
  dummy->transform().SetPosition({0, 0, c.distanceAtEnd});
  Step(24);  // the strike lasts 25 frames
  EXPECT_EQ(dummy->hits, 0) << "nothing lands before the animation ends";
  Step();
  EXPECT_FALSE(cat->IsStriking());
  EXPECT_EQ(dummy->damageTaken, c.damage);
  EXPECT_EQ(cat->attackSource->isPlaying(), c.strikes) << "the strike sounds whether it lands or not";
}

INSTANTIATE_TEST_SUITE_P(Table, Strike,
                         testing::Values(StrikeCase{"WithinReach", 0.9f, 0.9f, true, 7},
                                         StrikeCase{"TargetWalksAway", 0.9f, 1.5f, true, 0},
                                         StrikeCase{"JustOutOfReach", 1.1f, 1.1f, false, 0}),
                         kCaseName);

TEST_F(CatWorld, AttackWithoutATargetIsClearedAndDoesNothing) {
  cat->ApplyInput(0, 0, false, false, true);
  Step();
  EXPECT_FALSE(cat->attacking);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

// Without gravity the cat stays at height 2 for the whole step. The target is 0.5 away, within
// reach, so being in the air is what holds the request back.
TEST_F(CatWorld, AttackRequestInTheAirWaits) {
  body->SetUseGravity(false);
  body->SetPosition({0, 2, 0});
  cat->SetCurrentTarget(MakeDummy({0, 2, 0.5f}));
  cat->ApplyInput(0, 0, false, false, true);
  Step();
  EXPECT_TRUE(cat->attacking);
}

struct DamageCase {
  const char* name;
  std::vector<float> hits;
  float health;  // in the last health event
  bool alive;
  int events;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class Damage : public CatWorld, public testing::WithParamInterface<DamageCase> {};

TEST_P(Damage, TakesHitsDownToZeroAndDies) {
  const DamageCase& c = GetParam();
  std::vector<std::pair<float, float>> events;
  cat->onCatHealthChanged.Add(this, 1, [&](float current, float max) { events.emplace_back(current, max); });
  for (float hit : c.hits) cat->ReceiveDamage(hit, kTestDeath);
  ASSERT_EQ(static_cast<int>(events.size()), c.events);
  EXPECT_FLOAT_EQ(events.back().first, c.health);
  EXPECT_FLOAT_EQ(events.back().second, 65);
  EXPECT_EQ(cat->isAlive, c.alive);
  EXPECT_EQ(animator->GetBool("Die"), !c.alive);
  EXPECT_TRUE(cat->damagedSource->isPlaying());
}

// Health starts at 65. Nine hits of 7 leave 65 - 63 = 2, the tenth would give -5 and is held at 0,
// and five hits of 13 reach 0 exactly. In the last case the two hits after death raise no event,
// so the count stays at 1.
INSTANTIATE_TEST_SUITE_P(Table, Damage,
                         testing::Values(DamageCase{"NineHitsLeaveTwo", std::vector<float>(9, 7), 2, true, 9},
                                         DamageCase{"TenthHitKills", std::vector<float>(10, 7), 0, false, 10},
                                         DamageCase{"ExactlyZeroKills", std::vector<float>(5, 13), 0, false, 5},
                                         DamageCase{"HugeHitKillsAtOnce", {9999}, 0, false, 1},
                                         DamageCase{"DeadCatIgnoresHits", {9999, 7, 7}, 0, false, 1}),
                         kCaseName);

TEST_F(CatWorld, DamageToADeadCatPlaysNoSound) {
  cat->Die(kTestDeath);
  int events = 0;
  cat->onCatHealthChanged.Add(this, 1, [&](float, float) { ++events; });
  cat->ReceiveDamage(7, kTestDeath);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(cat->damagedSource->isPlaying());
  EXPECT_FLOAT_EQ(cat->currentHealth, 65);
}

TEST_F(CatWorld, ReviveRestoresHealthWithoutAnEvent) {
  int events = 0;
  cat->onCatHealthChanged.Add(this, 1, [&](float, float) { ++events; });
  cat->ReceiveDamage(9999, kTestDeath);
  Step();
  ASSERT_TRUE(animator->IsInState("Death"));
  cat->Revive();
  Step();
  EXPECT_TRUE(cat->isAlive);
  EXPECT_FLOAT_EQ(cat->currentHealth, 65);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(CatWorld, DeathIsAnnouncedOneAndAHalfSecondsAfterTheDeathStateBegins) {
  constexpr float kFrame = 1.0f / 64;  // sums exactly, so the frame of the announcement is sharp
  int announced = 0;
  cat->onCatDie.Add(this, 1, [&] { ++announced; });
  animator->SetTrigger("Busy");  // the death state can only begin after a second in Busy
  world.Step(kFrame);
  cat->Die(kTestDeath);
  int frames = 0;
  for (; !animator->IsInState("Death") && frames < 100; ++frames) world.Step(kFrame);
  EXPECT_EQ(frames, 65) << "a second in Busy, then the way to the death state";
  for (int i = 0; i < 95; ++i) world.Step(kFrame);
  EXPECT_EQ(announced, 0) << "95 frames into the death state";
  world.Step(kFrame);
  EXPECT_EQ(announced, 1) << "1.5 s into the death state";
  for (int i = 0; i < 100; ++i) world.Step(kFrame);
  EXPECT_EQ(announced, 1);
}

TEST_F(CatWorld, ADyingCatStopsWhereItFalls) {
  cat->ApplyInput(0, 1, false, false, false);
  Step(10);
  ASSERT_FLOAT_EQ(cat->currentSpeed, 4);
  cat->Die(kTestDeath);
  const glm::vec3 fell = cat->transform().position();
  Step(50);
  EXPECT_FLOAT_EQ(cat->currentSpeed, 0);
  EXPECT_LT(engine::Vec::Distance(cat->transform().position(), fell), 0.05f);
}

TEST_F(CatWorld, ADeathWhileDeadChangesNothingAndAReviveHolds) {
  int announced = 0;
  std::vector<std::string> reasons;
  cat->onCatDie.Add(this, 1, [&] { ++announced; });
  cat->onCatDieReason.Add(this, 2, [&](const std::string& reason) { reasons.push_back(reason); });
  EXPECT_EQ(cat->DeathReason(), "") << "alive";
  cat->Die("Died from hunger");
  EXPECT_EQ(reasons, std::vector<std::string>{"Died from hunger"}) << "told as it dies";
  Step(10);
  cat->Die("Died in car accident");  // a second cause while dead
  Step(100);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(reasons.size(), 1u) << "one death, one reason";
  EXPECT_EQ(cat->DeathReason(), "Died from hunger");
  cat->Revive();
  EXPECT_EQ(cat->DeathReason(), "") << "a revive clears the reason";
  Step(200);
  EXPECT_TRUE(cat->isAlive);
  EXPECT_TRUE(animator->IsInState("Idle")) << "no second death waits behind the revive";
  EXPECT_EQ(announced, 1);
}

TEST_F(CatWorld, ARevivalBeforeTheAnnouncementCancelsIt) {
  int announced = 0;
  cat->onCatDie.Add(this, 1, [&] { ++announced; });
  cat->Die(kTestDeath);
  Step(10);
  ASSERT_TRUE(animator->IsInState("Death"));
  cat->Revive();
  Step(200);
  EXPECT_EQ(announced, 0) << "the revived cat is alive: nothing to announce";
  EXPECT_TRUE(cat->isAlive);
}

// Died, revived within the countdown and dead again half a second later: the first death's
// countdown ended with its revive, so the second death is announced once, at its own time.
TEST_F(CatWorld, ADeathSoonAfterARevivalIsAnnouncedOnceAtItsOwnTime) {
  constexpr float kFrame = 1.0f / 64;  // sums exactly, so the frame of the announcement is sharp
  int frame = 0;
  std::vector<int> announcedAt;
  cat->onCatDie.Add(this, 1, [&] { announcedAt.push_back(frame + 1); });  // frames stepped, this one too
  const auto stepFrames = [&](int n) {
    for (int i = 0; i < n; ++i, ++frame) world.Step(kFrame);
  };
  cat->Die(kTestDeath);
  stepFrames(32);
  ASSERT_TRUE(animator->IsInState("Death"));
  cat->Revive();
  stepFrames(32);
  ASSERT_TRUE(cat->isAlive);
  cat->Die(kTestDeath);
  while (!animator->IsInState("Death") && frame < 200) stepFrames(1);
  const int deathState = frame;
  stepFrames(200);
  ASSERT_EQ(announcedAt.size(), 1u) << "one death, one announcement";
  EXPECT_EQ(announcedAt[0] - deathState, 96) << "1.5 s into the second death state";
}

TEST_F(CatWorld, TheCrouchingAimRaisesEnterEveryFrameAndExitOnceItsTargetIsLost) {
  TargetEvents events{*cat};
  cat->ApplyInput(0, 0, true, false, false);
  Step(5);
  EXPECT_EQ(events.exits, 0) << "nothing ahead, nothing left";
  Dummy* dummy = MakeDummy({0, 0, 3});
  Step(5);
  EXPECT_EQ(events.enters, 5);
  EXPECT_EQ(cat->target.get(), dummy) << "the aim sets the current target";
  dummy->transform().SetPosition({5, 0, 3});
  Step(5);
  EXPECT_EQ(events.exits, 1) << "once, when the target left the aim";
  EXPECT_EQ(events.enters, 5);
  dummy->transform().SetPosition({0, 0, 3});
  Step(2);
  cat->ApplyInput(0, 0, false, false, false);
  Step(5);
  EXPECT_EQ(events.enters, 7);
  EXPECT_EQ(events.exits, 2) << "standing up leaves the aim's target, once";
}

class Leap : public CatWorld {
 protected:
  // Crouches facing a dummy 3 ahead, attacks, and steps until the leap's end or a limit.
  Dummy* LeapAtDummy() {
    // The order of inputs matters. One crouching frame lets the aim make the dummy the current
    // target, the next asks for the attack, and the request is then released with the crouch still
    // held.
    Dummy* dummy = MakeDummy({0, 0, 3});
    cat->ApplyInput(0, 0, true, false, false);
    Step();
    cat->ApplyInput(0, 0, true, false, true);
    Step();
    cat->ApplyInput(0, 0, true, false, false);
    return dummy;
  }
};

// Uses disableAirCheck as the sign that a leap is under way: it turns true once the cat has left
// the ground and false when the leap ends.
TEST_F(Leap, CarriesTheCatAtItsTakeOffHeightIntoReachThenStrikes) {
  cat->specialAttackSpeed = 2;
  Dummy* dummy = LeapAtDummy();
  EXPECT_TRUE(animator->IsInState("Jump"));
  int frames = 0;
  while (!cat->disableAirCheck && frames < 30) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(cat->disableAirCheck) << "the leap starts once the cat is off the ground";
  // Taken at the first frame of the leap, as the reference for the level flight checked at the
  // end.
  const float height = cat->transform().position().y;
  float nearest = 3;
  for (frames = 0; cat->disableAirCheck && frames < 200; ++frames) {
    Step();
    // Asked again after the step, because the leap may have ended in that very frame and the cat
    // may then count as airborne.
    if (cat->disableAirCheck) {
      EXPECT_FALSE(cat->IsInAir()) << "counts as on the ground while leaping";
    }
    // Overwritten each frame, so after the loop it holds the distance at which the leap ended.
    // That must lie between 0.8 and 1.1, around the reach of 1.
    nearest = engine::Vec::Distance(cat->transform().position(), dummy->transform().position());
  }
  EXPECT_FALSE(cat->disableAirCheck);
  EXPECT_LE(nearest, 1.0f + 0.1f);
  EXPECT_GT(nearest, 0.8f) << "stopped as soon as it came within reach";
  EXPECT_NEAR(cat->transform().position().y, height, 0.15f);
  Step();
  EXPECT_TRUE(animator->IsInState("Attack"));
  // Longer than the 25 frames of a strike, so its damage has landed by the time it is checked.
  Step(30);
  EXPECT_EQ(dummy->damageTaken, 7);
}

// A mouse scurries on while the strike plays out, and its volume's exit empties the cat's
// target slot: the leap's strike still hits what the leap came down beside.
TEST_F(Leap, ItsStrikeHitsWhatItLandedBesideThoughThatMovedOn) {
  Dummy* dummy = LeapAtDummy();
  for (int frames = 0; !animator->IsInState("Attack") && frames < 200; ++frames) Step();
  ASSERT_TRUE(animator->IsInState("Attack"));
  dummy->transform().SetPosition(dummy->transform().position() + glm::vec3(0, 0, 1.5f));
  cat->SetCurrentTarget(nullptr);
  Step(30);
  EXPECT_EQ(dummy->damageTaken, 7);
  cat->SetCurrentTarget(dummy);
  cat->ApplyInput(0, 0, false, false, true);  // a paw strike out of reach afterwards
  Step(30);
  EXPECT_EQ(dummy->damageTaken, 7) << "only the leap's own strike is sure to land";
}

// A pigeon on a bench seat: the cat crouches within the bird's big volume, where the aim's
// ray cannot see it and meets the seat instead. The aim still finds it, and the leap strikes.
TEST_F(Leap, AimsAtATargetWhoseVolumeItIsAlreadyIn) {
  engine::GameObject* seat = world.CreateObject("Seat");
  seat->transform().SetPosition({0, 0.25f, 0.95f});
  seat->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.5f, 0.5f});
  engine::GameObject* bird = world.CreateObject("Pigeon");
  bird->transform().SetPosition({0, 0.5f, 0.95f});
  bird->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
  auto* pigeon = bird->AddComponent<Dummy>();
  MakeDummy({0.7f, 0, 0.3f});  // off to the side, out of the aim's cone, its volume about the aim too
  TargetEvents events{*cat};
  cat->ApplyInput(0, 0, true, false, false);
  Step();
  EXPECT_EQ(cat->target.get(), pigeon);
  EXPECT_GE(events.enters, 1);
  cat->ApplyInput(0, 0, true, false, true);
  Step();
  cat->ApplyInput(0, 0, true, false, false);
  Step(60);
  EXPECT_EQ(pigeon->damageTaken, 7);
}

// The target vanishes in mid-leap. The leap must end within two frames and must not go on to the
// strike that normally follows it.
TEST_F(Leap, EndsAtOnceWithoutAStrikeWhenTheTargetIsGone) {
  Dummy* dummy = LeapAtDummy();
  int frames = 0;
  while (!cat->disableAirCheck && frames < 30) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(cat->disableAirCheck);
  // The dummy pointer is not used after this, since the object it belongs to is going away.
  world.Destroy(&dummy->gameObject());
  Step(2);
  EXPECT_FALSE(cat->disableAirCheck);
  EXPECT_FALSE(animator->GetBool("Attack"));
  EXPECT_FALSE(animator->IsInState("Attack"));
}

}  // namespace
}  // namespace cattest
