// The consumables register themselves in the cat's needs while the player is in their
// volume, light up, and (paid ones) announce their price.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/economy/Wallet.h"
#include "game/needs/Bed.h"
#include "game/needs/Food.h"
#include "game/needs/FoodBowl.h"
#include "game/save/UserDataService.h"
#include "support/InjectWith.h"
#include "tests/game/Needs/NeedsWorld.h"

namespace needstest {
namespace {

// Places consumables in a small physics world, moves the cat or another body in and out of their
// trigger spheres, and checks the needs slot, the highlight and the events. Every event noted
// carries the state of the bowl at that moment, so the notes prove the order of announcing,
// registering and clearing. Place builds and injects a consumable, MoveCat sets the cat down and
// steps the world, and the listeners write to the shared notes. The paid events are static, so the
// fixture has to take its listeners off again after each test.
class Consumables : public testing::Test {
 protected:
  void SetUp() override {
    cat = w.AddCat({0, 0, -10});
    noted.Connect(notices.onPlayerEnter, this, 1, [this] { Note("target enter"); });
    noted.Connect(notices.onPlayerExit, this, 1, [this] { Note("target exit"); });
    PaidInteractable::onPlayerEnter.Add(this, 1, [this](const std::string& price, engine::Transform* paid) {
      Note("paid enter " + price + " at " + paid->gameObject().name);
    });
    PaidInteractable::onPlayerExit.Add(this, 1, [this] { Note("paid exit"); });
  }
  void TearDown() override {
    noted.Clear();  // the food's going with the world tells the notices after `notes` is gone
    PaidInteractable::onPlayerEnter.Remove(this, 1);
    PaidInteractable::onPlayerExit.Remove(this, 1);
  }

  // A consumable with an interaction sphere and a highlight that waits to be played.
  template <class T>
  T* Place(const std::string& name, const glm::vec3& at) {
    T* consumable = w.Add<T>(name, at);
    testsupport::InjectWith(*consumable, &notices, wallet);
    // The type of the object depends on T here, so the template keyword is needed for the call to
    // parse.
    consumable->gameObject().template AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    engine::GameObject* glow = w.world.CreateObject(name + "Glow", &consumable->transform());
    auto* particles = glow->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->Stop();  // it woke, and played, as it was added
    consumable->highlightParticle = particles;
    return consumable;
  }

  // The cat is set down at the place, not walked there, so it touches nothing on the way. The
  // second step lets it stay in the volume after arriving.
  void MoveCat(const glm::vec3& to) {
    cat.object->transform().SetPosition(to);
    w.Step(2);
  }

  // Each event, with whether the bowl was registered and lit at that moment.
  void Note(const std::string& what) {
    // Without the null test, an empty slot would equal a bowl that was never placed, and tests
    // without a bowl would note "registered".
    const bool registered = bowl && cat.needs->CurrentFoodBowl() == bowl;
    const bool lit = bowl && bowl->highlightParticle->isPlaying();
    notes.push_back(what + (registered ? " [registered" : " [idle") + (lit ? ", lit]" : "]"));
  }

  TargetNotices notices;  // outlives the world, whose targets tell it
  // Declared before the wallet, which is built on it; both outlive the world, whose consumables
  // are given the wallet.
  UserDataService saved;
  Wallet wallet{saved};
  engine::Subscriptions noted;
  NeedsWorld w;
  Cat cat;
  FoodBowl* bowl = nullptr;
  std::vector<std::string> notes;
};

TEST_F(Consumables, BowlAnnouncesItsPriceBeforeRegisteringAndClearsAfter) {
  bowl = Place<FoodBowl>("FoodBowl", {0, 0, 0});
  bowl->price = 15;
  w.Step();
  MoveCat({0, 0, 0.2f});
  // Stops the test before the two indexed reads below if too few events came.
  ASSERT_GE(notes.size(), 2u);
  EXPECT_EQ(notes[0], "target enter [idle]");
  EXPECT_EQ(notes[1], "paid enter PRICE 15 at FoodBowl [idle]");
  EXPECT_EQ(cat.needs->CurrentFoodBowl(), bowl);
  EXPECT_TRUE(bowl->highlightParticle->isPlaying());
  EXPECT_EQ(notes.back(), "target enter [registered, lit]") << "the stay raises the target's event every step";

  // Only the leaving is compared next, and as a whole list, so a further stay event after the exit
  // would fail it. Both exit events still find the bowl registered and lit: clearing comes after
  // them.
  notes.clear();
  MoveCat({0, 0, 5});
  EXPECT_EQ(notes, (std::vector<std::string>{"target exit [registered, lit]", "paid exit [registered, lit]"}));
  EXPECT_EQ(cat.needs->CurrentFoodBowl(), nullptr);
  EXPECT_FALSE(bowl->highlightParticle->isPlaying());
}

TEST(PriceText, DecimalDigitsAfterTheWord) {
  const std::pair<int, const char*> cases[] = {{15, "PRICE 15"}, {0, "PRICE 0"}, {-3, "PRICE -3"}};
  for (const auto& [price, text] : cases) {
    // Needs no world or injection: the text comes from the price alone, with zero written out and
    // a minus sign kept.
    PaidInteractable paid;
    paid.price = price;
    EXPECT_EQ(paid.PriceText(), text);
  }
}

TEST_F(Consumables, LeavingOneOfTwoFoodsClearsTheSlot) {
  Food* first = Place<Food>("First", {0, 0, 2});
  Food* second = Place<Food>("Second", {0, 0, 3});
  w.Step();
  // The foods stand at 2 and 3 and their volumes overlap. At 1.5 the cat is 0.5 from the first and
  // 1.5 from the second; at 2.5 it is 0.5 from both.
  MoveCat({0, 0, 1.5f});
  EXPECT_EQ(cat.needs->CurrentFood(), first);
  MoveCat({0, 0, 2.5f});
  EXPECT_EQ(cat.needs->CurrentFood(), second) << "the food entered last";
  // Now 1.6 from the first and 0.6 from the second. There is one slot for food, and an exit
  // empties it whichever food it holds.
  MoveCat({0, 0, 3.6f});
  EXPECT_EQ(cat.needs->CurrentFood(), nullptr) << "leaving the first clears it, though the cat stands in the second";
  EXPECT_TRUE(second->highlightParticle->isPlaying());
  EXPECT_FALSE(first->highlightParticle->isPlaying());
}

TEST_F(Consumables, OtherBodiesChangeNothing) {
  Bed* bed = Place<Bed>("Bed", {0, 0, 0});
  engine::GameObject* walker = w.world.CreateObject("Pedestrian");
  walker->transform().SetPosition({3, 0, 0});
  walker->AddComponent<engine::Rigidbody>()->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  walker->AddComponent<engine::CapsuleCollider>()->SetHeight(1.6f);
  w.Step();
  // Goes in and comes out again, so both the enter and the exit of a body that is not the player
  // are covered.
  walker->transform().SetPosition({0, 0, 0});
  w.Step(2);
  walker->transform().SetPosition({3, 0, 0});
  w.Step(2);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(cat.needs->CurrentBed(), nullptr);
  EXPECT_FALSE(bed->highlightParticle->isPlaying());
}

TEST_F(Consumables, DestroyedFoodFreesItsPlace) {
  engine::GameObject* place = w.world.CreateObject("FoodPlace_00");
  Food* food = Place<Food>("Fish", {4, 0, 4});
  food->transform().SetParent(&place->transform());
  Food* loose = Place<Food>("Loose", {-4, 0, 4});
  std::vector<engine::Transform*> freed;
  // The listener writes to a local list and the event is static, so it has to be removed before
  // the test returns.
  Food::onFoodPlaceFreed.Add(this, 2, [&](engine::Transform* p) { freed.push_back(p); });
  w.Step();
  w.world.Destroy(&food->gameObject());
  w.world.Destroy(&loose->gameObject());
  w.Step();
  Food::onFoodPlaceFreed.Remove(this, 2);
  // The place freed is the food's parent; the loose food has none and reports null. The order is
  // that of the Destroy calls.
  EXPECT_EQ(freed, (std::vector<engine::Transform*>{&place->transform(), nullptr}));
  EXPECT_EQ(notes, (std::vector<std::string>{"target exit [idle]", "target exit [idle]"}))
      << "the player was never near, yet the attack button is told";
}

}  // namespace
}  // namespace needstest
