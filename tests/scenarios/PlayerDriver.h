#pragma once
// Plays the real game in the test's own process, headless, as a player plays it: the
// start-up scene loads the record and goes on to "Game", and every move is made through
// the input the game reads (the keyboard: W to walk, A and D to turn, Space to jump, C to
// crouch, F to strike, E to eat; taps on interface elements as a finger makes them). The
// driver watches the cat and what it goes after every frame, so a move keeps steering
// until it is done, as a player's eyes and hands would; nothing is replayed by the clock.
//
// Contract:
//  - One driver at a time in a process (the engine has one current application). Its
//    constructor empties the test data folder, saves `start` there as the player's record,
//    writes `settings` as the stored settings, starts the game seeded and runs its first
//    frame; the destructor ends the run the normal way (progress saved). The `PlayOn`
//    constructor starts on whatever the data folder holds from the run before (a restart).
//  - Every move runs frames until it is done or its time is up and answers whether it was
//    done; a move that times out leaves the keys up. Between moves no key is held.
//  - Routes come from the navigation mesh (the way a player who knows the town walks: over
//    the roads at the crossings, as the quest pointer leads); the cat is steered along them
//    with the keys only, never moved by the driver.
//  - Positions are world positions; "within" distances are measured over the ground plane.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "engine/navigation/NavMeshArea.h"
#include "game/save/UserData.h"

namespace engine {
class Application;
class Container;
class GameObject;
class World;
}  // namespace engine
class CatController;

namespace scenario {

class PlayerDriver {
 public:
  // With a `screenshot` path the game opens a hidden window, and SaveScreenshot draws there.
  explicit PlayerDriver(const UserData& start = UserData(), const nlohmann::json& settings = nlohmann::json::object(),
                        std::uint32_t seed = 1, const std::string& screenshot = "");
  // Starts again on the data folder as the last run left it, as a player starts the game again.
  struct PlayOn {};
  explicit PlayerDriver(PlayOn, std::uint32_t seed = 1);
  ~PlayerDriver();
  PlayerDriver(const PlayerDriver&) = delete;
  PlayerDriver& operator=(const PlayerDriver&) = delete;

  engine::World& world();
  engine::Container& services();  // the run's app-wide container (the saved progress, the wallet)
  engine::GameObject& cat();      // the object tagged "Player"
  CatController& controller();    // the player's cat's controller
  glm::vec3 position();           // the cat's
  double time();                  // game time of the run

  // An object of the scene by its path from a root ("Quests/CarRoofs/RoofArea_01"); throws
  // std::runtime_error when there is none.
  engine::GameObject& Find(const std::string& path);

  // What `--report` would write of the game as it stands (the live sections: player, money,
  // quest, hud, creatures, tutorial, traffic, camera, audio, ...).
  nlohmann::json Report();

  // Draws the frame as it stands into the screenshot file; false when none was asked for
  // or it could not be written.
  bool SaveScreenshot();

  // Runs frames for `seconds` of game time with the keys as they are.
  void Wait(double seconds);
  // Runs frames until `done` holds (checked before each frame) or `timeout` seconds pass.
  bool WaitUntil(const std::function<bool()>& done, double timeout);
  // Holds a key down for one frame.
  void TapKey(engine::KeyCode key);
  // Taps an interface element by its object path (HUD/Quest/QuestButton, ...) and runs a
  // frame for the tap to take effect; throws std::runtime_error when it cannot be tapped.
  void Tap(const std::string& elementPath);
  // TAKE on the offered quest (the HUD's quest button).
  void TakeQuest();

  // Walks along the mesh's route to `point` until within `within` of it. The route is planned
  // again when the cat strays or stops against something.
  bool WalkTo(const glm::vec3& point, float within = 0.6f, double timeout = 60);
  // What the quest pointer's routes make of the roads and crossings (plain costs without a pointer).
  engine::NavMeshAreaCosts StreetCosts();
  // Goes after a creature (its object, which may move) and strikes it with F once within
  // reach, again and again, until it is caught: its object is gone, or `caught` holds when
  // one is given (a rival that lies beaten). Crouches (C) for its last steps when `creep`
  // is set, so that a pigeon does not notice the cat.
  bool Hunt(engine::Ptr<engine::GameObject> prey, const std::function<bool()>& caught = nullptr, bool creep = false,
            double timeout = 60);
  // A crouch-leap: faces the prey from where the cat stands, crouches, and strikes (the
  // strike from a crouch is the leap). True once it is caught, as for Hunt.
  bool Leap(engine::Ptr<engine::GameObject> prey, const std::function<bool()>& caught = nullptr, double timeout = 5);
  // Jumps up onto whatever stands at `top` (a point on its upper face): walks to a take-off
  // spot `runUp` units short of it on the side the cat comes from, faces it, runs and jumps.
  // True once the cat stands within `within` of `top` at about its height.
  bool JumpOnto(const glm::vec3& top, float within = 1.0f, float runUp = 1.6f, double timeout = 40);
  // Faces `to` on the spot, runs at it and jumps once within `jumpWithin` of it (over a low
  // fence on the way, or up onto what stands there), steering on through the air. True once
  // the cat is down within `within` of `to`.
  bool RunAndJump(const glm::vec3& to, float jumpWithin, float within = 0.6f, double timeout = 10);
  // Presses E and waits for the walk and the meal, drink or nap to end (input handed back).
  bool Consume(double timeout = 15);

 private:
  void Launch(std::uint32_t seed, const std::string& screenshot);
  void Frame();
  void Hold(engine::KeyCode key, bool down);
  void ReleaseAll();
  // Holds W, A and D for one frame towards `point`; turns in place when it lies well aside.
  void SteerTowards(const glm::vec3& point, bool walk = true);
  // The signed angle (degrees, + to the right) from the cat's heading to `point`.
  float BearingTo(const glm::vec3& point);

  std::unique_ptr<engine::Application> app_;
  bool held_[3] = {false, false, false};  // W, A, D
};

}  // namespace scenario
