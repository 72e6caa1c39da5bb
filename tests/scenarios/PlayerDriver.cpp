/*
 * Builds its moves in layers over a single step, Frame, which advances the game and its clock. The
 * constructors prepare the data folder and then call Launch, which creates the application that
 * the other methods reach through app_. A steering move measures the cat, sets the keys through
 * Hold, runs a frame and measures again. Hunt is built on WalkTo and Leap, JumpOnto on WalkTo and
 * RunAndJump, and the outer move hands down no more than what is left of its own time. The moves
 * share held_, which mirrors the steering keys; other keys go through TapKey or are set directly.
 */
#include "scenarios/PlayerDriver.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "RunReport.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/cat/CatController.h"
#include "game/cat/CatUserInput.h"
#include "game/quests/QuestNavigator.h"
#include "game/save/UserDataService.h"
#include "support/TestDataFolder.h"

namespace scenario {
namespace {

using engine::KeyCode;

// The order must match held_, since Hold uses one index for both; a further key needs a larger
// held_ and a higher loop bound there.
constexpr KeyCode kSteeringKeys[] = {KeyCode::W, KeyCode::A, KeyCode::D};
constexpr float kWalkAngle = 50;  // degrees aside beyond which the cat turns on the spot first
constexpr float kDeadAngle = 4;   // degrees aside that need no turn
constexpr double kReplan = 0.5;   // seconds between route plans
constexpr float kCornerReached = 0.4f;
constexpr double kStuckTime = 1.5;  // seconds without getting anywhere
constexpr float kStuckDistance = 0.3f;
constexpr double kRunBlocked = 0.3;  // seconds a run gets no nearer before the jump

// Height is ignored, so a cat directly below a point is at distance 0 from it; a move that cares
// about height must check it separately, as JumpOnto does.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

PlayerDriver::PlayerDriver(const UserData& start, const nlohmann::json& settings, std::uint32_t seed,
                           const std::string& screenshot) {
  testsupport::ClearTestDataFolder();
  UserDataService saved;
  saved.Initialize([] {});  // a service that never read the folder writes nothing to it
  saved.record = start;
  saved.SaveProgress();
  // Written after the folder is cleared and before Launch reloads the settings. With empty
  // settings no file is written at all.
  if (!settings.empty()) std::ofstream(testsupport::TestDataFolder() + "/settings.json") << settings.dump(2) << "\n";
  Launch(seed, screenshot);
}

PlayerDriver::PlayerDriver(PlayOn, std::uint32_t seed) { Launch(seed, ""); }

void PlayerDriver::Launch(std::uint32_t seed, const std::string& screenshot) {
  RegisterGameTypes();
  engine::Settings::Reload();
  engine::RunOptions options;
  options.headless = true;
  options.seed = seed;
  options.seeded = true;
  options.dataDir = testsupport::TestDataFolder();
  options.screenshot = screenshot;
  options.hangLimit = 30;  // a game stuck in a frame ends the test in seconds, saying where
  app_ = std::make_unique<engine::Application>(options);
  app_->Start();
  app_->Frame();  // start-up loads the record, then "Game"
  Frame();        // the town's components start
}

PlayerDriver::~PlayerDriver() {
  if (app_) app_->Shutdown();
}

engine::World& PlayerDriver::world() { return app_->world(); }
engine::Container& PlayerDriver::services() { return app_->appContainer(); }

engine::GameObject& PlayerDriver::cat() {
  engine::GameObject* player = world().FindWithTag("Player");
  if (!player) throw std::runtime_error("no object tagged Player");
  return *player;
}

CatController& PlayerDriver::controller() { return *cat().GetComponent<CatController>(); }

glm::vec3 PlayerDriver::position() { return cat().transform().position(); }

double PlayerDriver::time() { return world().clock().time; }

engine::GameObject& PlayerDriver::Find(const std::string& path) {
  // "Quests/CarRoofs/RoofArea_01" splits into the root "Quests" and the rest,
  // "CarRoofs/RoofArea_01", which is looked up from the root's transform. A path with no slash
  // names the root itself.
  const auto slash = path.find('/');
  engine::GameObject* root = world().Find(path.substr(0, slash));
  if (root && slash == std::string::npos) return *root;
  engine::Transform* found = root ? root->transform().Find(path.substr(slash + 1)) : nullptr;
  if (!found) throw std::runtime_error("no object '" + path + "' in the scene");
  return found->gameObject();
}

void PlayerDriver::Frame() { app_->Frame(); }

nlohmann::json PlayerDriver::Report() { return LiveSections(world()); }

bool PlayerDriver::SaveScreenshot() { return app_->SaveScreenshot(); }

void PlayerDriver::Wait(double seconds) {
  // The loop's small tolerance keeps rounding in the summed frame times from costing one frame
  // more. Zero or negative seconds run no frame.
  const double until = time() + seconds;
  while (time() < until - 1e-9) Frame();
}

bool PlayerDriver::WaitUntil(const std::function<bool()>& done, double timeout) {
  const double until = time() + timeout;
  // The condition is tested before the time, so one that comes true on the last frame still
  // counts, and a timeout of zero or less still gets one test. Leap relies on this when its time
  // is used up.
  while (!done()) {
    if (time() >= until) return false;
    Frame();
  }
  return true;
}

// Takes two frames: the second shows the game the key released, so that a following tap is a new
// press. It bypasses held_, so W, A and D should go through Hold instead.
void PlayerDriver::TapKey(KeyCode key) {
  engine::Input::SetKeyState(key, true);
  Frame();
  engine::Input::SetKeyState(key, false);
  Frame();
}

void PlayerDriver::Tap(const std::string& elementPath) {
  if (!world().Get<engine::UiSystem>().TapElement(elementPath))
    throw std::runtime_error("no element '" + elementPath + "' to tap");
  Frame();
}

void PlayerDriver::TakeQuest() { Tap("HUD/Quest/QuestButton"); }

void PlayerDriver::Hold(KeyCode key, bool down) {
  for (int i = 0; i < 3; ++i)
    if (kSteeringKeys[i] == key) {
      // Only changes are passed to the input, so the moves can call this every frame. Keys other
      // than the three steering keys are ignored.
      if (held_[i] != down) engine::Input::SetKeyState(key, down);
      held_[i] = down;
    }
}

void PlayerDriver::ReleaseAll() {
  // Runs no frame itself: the game acts on the released keys in the next one, which is why WalkTo
  // and Hunt run one more before they report success.
  for (KeyCode key : kSteeringKeys) Hold(key, false);
}

float PlayerDriver::BearingTo(const glm::vec3& point) {
  const engine::Transform& t = cat().transform();
  glm::vec3 to = point - t.position();
  to.y = 0;
  // A point right at the cat has no direction, and normalizing a zero vector would give NaN; 0
  // means no turn is needed.
  if (glm::length(to) < 1e-4f) return 0;
  to = glm::normalize(to);
  const glm::vec3 forward = t.forward(), right = t.right();
  // A point straight to the right has dot products 1 and 0, which gives 90 degrees; one straight
  // to the left gives -90.
  return glm::degrees(std::atan2(glm::dot(right, to), glm::dot(forward, to)));
}

// The caller runs the frame. A bearing of 30 holds D and W, so the cat walks in a curve; -70 holds
// A alone, a turn on the spot; 3 holds W alone.
void PlayerDriver::SteerTowards(const glm::vec3& point, bool walk) {
  const float bearing = BearingTo(point);
  Hold(KeyCode::D, bearing > kDeadAngle);
  Hold(KeyCode::A, bearing < -kDeadAngle);
  Hold(KeyCode::W, walk && std::fabs(bearing) < kWalkAngle);
}

engine::NavMeshAreaCosts PlayerDriver::StreetCosts() {
  const auto* navigator = world().FindObjectOfType<QuestNavigator>(true);
  return navigator && navigator->agent ? navigator->agent->areaCosts() : engine::NavMeshAreaCosts{};
}

bool PlayerDriver::WalkTo(const glm::vec3& point, float within, double timeout) {
  const double until = time() + timeout;
  const engine::NavMeshAreaCosts costs = StreetCosts();
  engine::NavMeshPath route;
  // The time far in the past makes the first pass of the loop plan a route at once.
  double planned = -1e9, progressAt = time();
  glm::vec3 progressFrom = position();
  std::size_t corner = 1;
  while (Flat(position(), point) > within) {
    if (time() >= until) {
      ReleaseAll();
      return false;
    }
    if (time() - planned > kReplan) {
      world().Get<engine::NavMesh>().CalculatePath(position(), point, route, costs);
      planned = time();
      corner = 1;
    }
    while (corner + 1 < route.corners.size() && Flat(position(), route.corners[corner]) < kCornerReached) ++corner;
    // The last corner is never the aim; the point itself is. With four corners the cat aims at
    // corners 1 and 2, then at the point. An empty route or one of two corners leads straight to
    // the point.
    const glm::vec3 aim =
        corner < route.corners.size() && corner + 1 < route.corners.size() ? route.corners[corner] : point;
    SteerTowards(aim);
    // Progress is distance from a remembered spot, not nearness to the goal, so a detour that
    // leads away from the point does not count as being stuck.
    if (Flat(position(), progressFrom) > kStuckDistance) {
      progressFrom = position();
      progressAt = time();
    } else if (time() - progressAt > kStuckTime) {
      // Against something the route did not know of (a pedestrian, a car): back off a step.
      ReleaseAll();
      // S is not a steering key, so ReleaseAll would not let go of it; it has to be released here
      // by hand.
      engine::Input::SetKeyState(KeyCode::S, true);
      Wait(0.3);
      engine::Input::SetKeyState(KeyCode::S, false);
      progressAt = time();
      // Forces a new plan from where the cat stands after backing off.
      planned = -1e9;
    }
    Frame();
  }
  ReleaseAll();
  Frame();
  return true;
}

bool PlayerDriver::Hunt(engine::Ptr<engine::GameObject> prey, const std::function<bool()>& caught, bool creep,
                        double timeout) {
  const double until = time() + timeout;
  const float reach = controller().normalAttackDistance * 0.8f;
  // The prey's object can vanish in any frame, so this is asked at the top of each pass, before
  // prey is dereferenced. Later steps of the pass use the copied position, and Leap tests prey
  // again itself.
  const auto done = [&] { return !prey || (caught && caught()); };
  float closest = 1e9f;
  double closerAt = time();
  while (!done()) {
    if (time() >= until) {
      ReleaseAll();
      // C toggles the crouch, so the controller's state is checked before each tap; an unchecked
      // tap could crouch a standing cat.
      if (controller().crouching) TapKey(KeyCode::C);
      return false;
    }
    const glm::vec3 at = prey->transform().position();
    const float distance = Flat(position(), at);
    if (creep && distance < 5 && !controller().crouching) TapKey(KeyCode::C);
    if (distance > 3) {
      // Far off: along the mesh, a short leg at a time, for the prey moves.
      WalkTo(at, 3, std::min(2.0, until - time()));
      continue;
    }
    if (distance < closest - 0.05f) {
      closest = distance;
      closerAt = time();
    }
    if (distance > reach && time() - closerAt > kStuckTime) {
      // Something stands between (a bench's seat): leap at it from where the cat is.
      ReleaseAll();
      Leap(prey, caught, std::min(3.0, until - time()));
      // The leap may have moved the cat, so the measure of getting nearer starts afresh; the old
      // closest distance could set off another leap too soon.
      closest = 1e9f;
      closerAt = time();
      continue;
    }
    if (distance > reach) {
      SteerTowards(at);
      Frame();
      continue;
    }
    ReleaseAll();
    TapKey(KeyCode::F);
    Wait(0.5);  // the strike lands when its animation ends
  }
  ReleaseAll();
  if (controller().crouching) TapKey(KeyCode::C);
  Frame();
  return true;
}

bool PlayerDriver::Leap(engine::Ptr<engine::GameObject> prey, const std::function<bool()>& caught, double timeout) {
  const double until = time() + timeout;
  const auto gone = [&] { return !prey || (caught && caught()); };
  if (!controller().crouching) TapKey(KeyCode::C);
  // Face it, crouched on the spot.
  while (prey && std::fabs(BearingTo(prey->transform().position())) > 2 && time() < until) {
    SteerTowards(prey->transform().position(), false);
    Frame();
  }
  ReleaseAll();
  TapKey(KeyCode::F);
  const bool done = WaitUntil(gone, until - time());
  if (controller().crouching) TapKey(KeyCode::C);
  return done;
}

bool PlayerDriver::JumpOnto(const glm::vec3& top, float within, float runUp, double timeout) {
  const double until = time() + timeout;
  const auto onTop = [&] {
    // The height check tells standing on the top from standing beside or beneath it, and the air
    // check rules out merely passing over it.
    return Flat(position(), top) <= within && std::fabs(position().y - top.y) < 0.35f && !controller().IsInAir();
  };
  for (int attempt = 0; attempt < 4 && !onTop(); ++attempt) {
    glm::vec3 away = position() - top;
    away.y = 0;
    // A cat straight above or below the top has no side it comes from, so a fixed direction stands
    // in.
    away = glm::length(away) > 1e-3f ? glm::normalize(away) : glm::vec3(0, 0, -1);
    // The extra 1.2 units are room to run before the jump: with a runUp of 1.6 the cat starts
    // about 2.8 units away and jumps at 1.6.
    const glm::vec3 takeOff = glm::vec3(top.x, position().y, top.z) + away * (runUp + 1.2f);
    if (!WalkTo(takeOff, 0.3f, until - time())) return false;
    // The result is not used, because it says nothing about height; onTop decides whether another
    // attempt is made, from whichever side the cat has ended up on.
    RunAndJump(top, runUp, within, until - time());
    Wait(0.3);
  }
  return onTop();
}

bool PlayerDriver::RunAndJump(const glm::vec3& to, float jumpWithin, float within, double timeout) {
  const double until = time() + timeout;
  while (std::fabs(BearingTo(to)) > kDeadAngle && time() < until) {
    SteerTowards(to, false);
    Frame();
  }
  ReleaseAll();
  // Run at it and jump once `jumpWithin` short of it, or where the run comes up against
  // something (a stall's edge), steering on through the air.
  Hold(KeyCode::W, true);
  float closest = Flat(position(), to);
  double closerAt = time();
  while (Flat(position(), to) > jumpWithin && time() < until && time() - closerAt < kRunBlocked) {
    SteerTowards(to);
    Frame();
    if (Flat(position(), to) < closest - 0.02f) {
      closest = Flat(position(), to);
      closerAt = time();
    }
  }
  TapKey(KeyCode::Space);
  // The landing has its own 2 seconds, apart from the timeout, so a jump begun at the last moment
  // is still steered to the ground.
  const double landBy = time() + 2.0;
  Frame();
  while (time() < landBy && (controller().IsInAir() || Flat(position(), to) > within)) {
    // Forward is let go at half of `within` to avoid overshooting: with 0.6 the cat stops pushing
    // at 0.3 units, while turning goes on.
    SteerTowards(to, Flat(position(), to) > within * 0.5f);
    Frame();
  }
  ReleaseAll();
  return !controller().IsInAir() && Flat(position(), to) <= within;
}

bool PlayerDriver::Consume(double timeout) {
  auto* input = cat().GetComponent<CatUserInput>();
  TapKey(KeyCode::E);
  // Input is still enabled just after the key press, so the wait is first for it to be taken away
  // and only then for its return; waiting for enabled alone would succeed at once.
  if (!WaitUntil([&] { return !input->enabled(); }, 1.0)) return false;  // nothing here to use
  return WaitUntil([&] { return input->enabled(); }, timeout);
}

}  // namespace scenario
