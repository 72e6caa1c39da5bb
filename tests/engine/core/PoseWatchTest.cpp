/*
 * Checks that a PoseWatch hands out the followed transforms whose world pose may have changed
 * since the last TakeMoved, once per take however often they moved. Most cases share one small
 * tree: a table entry changes it, and the names from the next take are compared with the expected
 * list. The remaining tests look at moves made during a take, several watches on one transform,
 * destroyed objects and large numbers of still ones. A newly followed transform is handed out once
 * without having moved, so the tests drain the watch before they start measuring.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PoseWatch.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"

namespace {

// A watch on a small tree: root > arm > hand, and a loner beside it.
struct Tree {
  // Member order matters. The world must exist before the references are filled from it, and each
  // parent before its child. The watch comes last and so is destroyed first, while the transforms
  // it follows are still alive.
  engine::World world;
  engine::Transform& root = world.CreateObject("Root")->transform();
  engine::Transform& arm = world.CreateObject("Arm", &root)->transform();
  engine::Transform& hand = world.CreateObject("Hand", &arm)->transform();
  engine::Transform& loner = world.CreateObject("Loner")->transform();
  engine::PoseWatch watch;

  Tree() {
    for (engine::Transform* t : {&root, &arm, &hand, &loner}) watch.Watch(*t);
    Moved();  // each is handed out once when first followed
  }

  // The names handed out by one TakeMoved, sorted.
  std::vector<std::string> Moved() {
    std::vector<std::string> names;
    watch.TakeMoved([&](const engine::Transform& t) { names.push_back(t.gameObject().name); });
    // Sorting keeps the tests independent of the order in which a take hands things out.
    std::sort(names.begin(), names.end());
    return names;
  }
};

struct PoseWatchCase {
  const char* name;
  std::function<void(Tree&)> change;
  // Has to be in alphabetical order, because it is compared with the sorted result of Moved.
  std::vector<std::string> moved;
};
// Prints the case name in failure messages, as googletest could not show the function object in a
// useful way.
void PrintTo(const PoseWatchCase& c, std::ostream* os) { *os << c.name; }

class PoseWatchMoves : public testing::TestWithParam<PoseWatchCase> {};

TEST_P(PoseWatchMoves, HandsOutWhatMovedOnceAndNothingElse) {
  Tree tree;
  GetParam().change(tree);
  EXPECT_EQ(tree.Moved(), GetParam().moved);
  // The first take must have emptied the queue. Nothing moved in between, so a second one finds
  // nothing.
  EXPECT_TRUE(tree.Moved().empty()) << "handed out again without a new move";
}

INSTANTIATE_TEST_SUITE_P(
    PoseWatch, PoseWatchMoves,
    testing::Values(PoseWatchCase{"NothingMoved", [](Tree&) {}, {}},
                    PoseWatchCase{"OnlyReadPosesAreNotMoves",
                                  [](Tree& tree) {
                                    (void)tree.hand.position();
                                    (void)tree.root.localToWorldMatrix();
                                  },
                                  {}},
                    PoseWatchCase{"TheLonerAlone",
                                  [](Tree& tree) {
                                    // Other roots are untouched by this, so none of the tree may
                                    // turn up.
                                    tree.loner.SetPosition({1, 0, 0});
                                  },
                                  {"Loner"}},
                    PoseWatchCase{"AHandMovesNoAncestor",
                                  [](Tree& tree) {
                                    // Moves spread downwards only: the arm and the root keep their
                                    // poses.
                                    tree.hand.SetLocalPosition({0, 1, 0});
                                  },
                                  {"Hand"}},
                    PoseWatchCase{"ARootCarriesItsTree",
                                  [](Tree& tree) { tree.root.SetRotation(engine::Quat::Euler(0, 90, 0)); },
                                  {"Arm", "Hand", "Root"}},
                    PoseWatchCase{
                        "ScaleIsAMove", [](Tree& tree) { tree.arm.SetLocalScale(glm::vec3(2)); }, {"Arm", "Hand"}},
                    PoseWatchCase{"ManyMovesHandOutOnce",
                                  [](Tree& tree) {
                                    // Arm and root are moved five times each, and the hand is
                                    // affected by all ten moves, yet each of the three names may
                                    // appear once.
                                    for (int i = 0; i < 5; ++i) {
                                      tree.arm.SetLocalPosition({0, 0, float(i)});
                                      (void)tree.hand.position();  // read between the moves
                                      // Moves the arm and hand again after the hand's pose was
                                      // read, so the read must not stop later moves from being
                                      // noticed.
                                      tree.root.SetPosition({float(i), 0, 0});
                                    }
                                  },
                                  {"Arm", "Hand", "Root"}},
                    PoseWatchCase{"ANewParentIsAMove", [](Tree& tree) { tree.loner.SetParent(&tree.hand); }, {"Loner"}},
                    PoseWatchCase{"AnUnfollowedOneIsNotHandedOut",
                                  [](Tree& tree) {
                                    // Dropping the middle of the chain must not cut the hand off
                                    // from moves of the root.
                                    tree.watch.Unwatch(tree.arm);
                                    tree.root.SetPosition({0, 3, 0});
                                  },
                                  {"Hand", "Root"}},
                    PoseWatchCase{"UnfollowedWhileQueued",
                                  [](Tree& tree) {
                                    // Queues both the arm and the hand; dropping the arm
                                    // afterwards has to take out that one entry and leave the
                                    // other.
                                    tree.arm.SetPosition({0, 3, 0});
                                    tree.watch.Unwatch(tree.arm);
                                  },
                                  {"Hand"}},
                    PoseWatchCase{"FollowedAgainWhileQueued",
                                  [](Tree& tree) {
                                    tree.arm.SetPosition({0, 3, 0});
                                    tree.watch.Unwatch(tree.arm);
                                    // The arm is now due twice over, for being newly followed and
                                    // for its move, but it must come out once.
                                    tree.watch.Watch(tree.arm);
                                  },
                                  {"Arm", "Hand"}}));

TEST(PoseWatch, HandsOutPosesUpToDate) {
  Tree tree;
  tree.root.SetPosition({10, 0, 0});
  // Two changes at different levels: the root adds 10 in x and the hand 2 in z, with the arm at
  // zero between them, giving (10, 0, 2).
  tree.hand.SetLocalPosition({0, 0, 2});
  tree.watch.TakeMoved([](const engine::Transform& t) {
    if (t.gameObject().name == "Hand") {
      // The pose is read inside the callback, so it has to include both moves by then.
      EXPECT_EQ(t.position(), glm::vec3(10, 0, 2));
    }
  });
}

TEST(PoseWatch, AMoveInsideTheHandOutComesNextTime) {
  Tree tree;
  tree.loner.SetPosition({1, 0, 0});
  tree.watch.TakeMoved([&](const engine::Transform& t) {
    // Queues three more transforms while the watch is still in the middle of handing out.
    if (t.gameObject().name == "Loner") tree.root.SetPosition({0, 0, 5});
  });
  // Loner is missing because the first take used it up; the root's move waited for this take along
  // with its children.
  EXPECT_EQ(tree.Moved(), (std::vector<std::string>{"Arm", "Hand", "Root"}));
}

TEST(PoseWatch, EachWatchHearsOfEveryMove) {
  Tree tree;
  engine::PoseWatch other;
  other.Watch(tree.hand);
  // Uses up the hand-out that comes from being newly followed, so that what is counted below stems
  // from the move.
  other.TakeMoved([](const engine::Transform&) {});
  tree.arm.SetPosition({2, 0, 0});
  // The first watch takes its turn before the second one looks, which is the order that could lose
  // the move.
  EXPECT_EQ(tree.Moved(), (std::vector<std::string>{"Arm", "Hand"}));
  int handedOut = 0;
  other.TakeMoved([&](const engine::Transform& t) {
    EXPECT_EQ(&t, &tree.hand);
    ++handedOut;
  });
  EXPECT_EQ(handedOut, 1) << "the first watch's read must not hide the move from the second";
}

TEST(PoseWatch, ADestroyedTransformLeavesTheList) {
  Tree tree;
  // Puts the root, arm and hand in the queue, so two of the queued entries are about to die.
  tree.root.SetPosition({1, 1, 1});
  tree.world.Destroy(&tree.arm.gameObject());  // arm and hand, both queued
  tree.world.Step(1.0f / 60);                  // gone at the end of the frame
  // A leftover entry would pass the callback a reference to a destroyed transform.
  EXPECT_EQ(tree.Moved(), (std::vector<std::string>{"Root"}));
}

TEST(PoseWatch, ManyStillTransformsCostNothing) {
  engine::World world;
  engine::PoseWatch watch;
  std::vector<engine::Transform*> still;
  for (int i = 0; i < 1000; ++i) {
    still.push_back(&world.CreateObject("Still")->transform());
    watch.Watch(*still.back());
  }
  // Clears the thousand first hand-outs; from here on the still ones have no reason to appear.
  watch.TakeMoved([](const engine::Transform&) {});
  engine::Transform& mover = world.CreateObject("Mover")->transform();
  // In frame 0 the mover is set to where it already stands, but being newly followed makes it due
  // anyway. That gives one hand-out in each of the ten frames.
  watch.Watch(mover);
  int handedOut = 0;
  for (int frame = 0; frame < 10; ++frame) {
    mover.SetPosition({float(frame), 0, 0});
    watch.TakeMoved([&](const engine::Transform& t) {
      // Any still transform handed out would fail here and also raise the count.
      EXPECT_EQ(&t, &mover);
      ++handedOut;
    });
  }
  EXPECT_EQ(handedOut, 10);
}

}  // namespace
