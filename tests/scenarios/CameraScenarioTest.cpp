// The follow camera in the real town, headless: walks past the places where a camera goes
// into things (the shop fronts of the north street and the gap between them, the lamp posts,
// the back yard's walls and crates, a meal there under the close-up camera), each with
// turns in place, and not one frame with something solid between the camera and the cat's
// head, nor with the camera inside a collider or the cat.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"
#include "scenarios/Moves.h"

namespace {

using scenario::Moves;

// North along the park's west pavement past its lamp posts to the north street, east along
// the shop fronts, into one of them, round on the spot against it, on into the gap between
// the shops and round again there.
Moves AlongTheShops() {
  Moves m;
  m.Hold("A", 1.0).Hold("W", 20.25).Hold("D", 1.0).Hold("W", 4.5);
  m.Hold("D", 1.0).Hold("W", 0.8).Hold("D", 4.0);
  m.Hold("A", 1.0).Hold("W", 4.5).Hold("A", 2.0).Hold("W", 1.0).Hold("D", 4.0);
  return m;
}

// The mice's back yard, against its walls and crates, then a meal at the last mouse's drop
// (the close-up camera), and round on the spot.
Moves InTheBackYard() {
  Moves m = scenario::HuntTheMice();
  m.Then(0.5, "key tap E");
  m.At(m.time() + 6, "key down D").At(m.time() + 4, "key up D");
  m.Hold("W", 1.5).Hold("A", 4.0);
  return m;
}

struct CameraWalkCase {
  const char* name;
  Moves (*moves)();
};

void PrintTo(const CameraWalkCase& c, std::ostream* os) { *os << c.name; }

class CameraWalk : public testing::TestWithParam<CameraWalkCase> {};

TEST_P(CameraWalk, NothingSolidComesBetweenTheCameraAndTheCatNorAroundTheCamera) {
  const Moves moves = GetParam().moves();
  const auto report = scenario::PlayFrom(UserData(), {moves.time() + 1, moves.text(), {}, 1});
  ASSERT_TRUE(report.is_object());
  ASSERT_TRUE(report.contains("camera")) << report.dump();
  const auto& camera = report["camera"];
  EXPECT_EQ(camera["framesBlocked"], 0);
  EXPECT_EQ(camera["framesInside"], 0);
  ASSERT_EQ(camera["position"].size(), 3u);
  EXPECT_GT(camera["distance"].get<double>(), 0.9) << "out of the cat, at the end of a turn in the open";
}

const CameraWalkCase kWalks[] = {{"AlongTheShops", AlongTheShops}, {"InTheBackYard", InTheBackYard}};

INSTANTIATE_TEST_SUITE_P(CameraScenario, CameraWalk, testing::ValuesIn(kWalks),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
