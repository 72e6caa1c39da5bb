#pragma once
// The driver that walks the player's cat to what it is about to eat, drink or sleep on:
// it takes the cat from the player's hands, steers it through CatController::ApplyInput
// (turning on the spot while the target lies well aside), and on arrival turns the cat to
// what it consumes and starts the animation, whose end hands the cat back (through
// NeedsController::Consume). The player steering after a short grace cancels the walk;
// what the cat walks to going away hands it back too. Runs its coroutines on the needs'
// component, so they end with it.
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Transform.h"

class CatController;
class CatUserInput;
class InteractionPairing;

class WalkToConsumable {
 public:
  // How close the cat must come to what it walks to, and how long a walk ignores steering.
  static constexpr float kArrivalDistance = 0.5f;
  static constexpr float kCancelGrace = 1.0f;
  // The walk turns on the spot while its target lies more than 45 degrees aside.
  static constexpr float kWalkWhileTurningCos = 0.7071f;
  // How long an arrived cat's eat, drink or sleep animation may take to begin.
  static constexpr float kAnimationStartGrace = 0.5f;
  // How far ahead of the cat's feet its head is, over what it eats or drinks.
  static constexpr float kHeadReach = 0.3f;

  WalkToConsumable(engine::Component& owner, InteractionPairing& interaction)
      : owner_(owner), interaction_(interaction) {}

  // Set at the needs' Start; a cat without a user input (in tests) is walked all the same.
  // `sleepSource` (the needs' field, read when used) snores from a sleep's arrival on.
  void Attach(CatController* cat, CatUserInput* userInput, const engine::Ptr<engine::AudioSource>& sleepSource) {
    cat_ = cat;
    userInput_ = userInput;
    sleepSource_ = &sleepSource;
  }

  // Starts a walk to `target` that ends in the cat's `endAction` (Eat, Drink, Sleep). On
  // arrival the cat turns to `consumed` (if given) and, when it walked to that thing
  // itself, steps so that its head is over it.
  void Start(engine::Transform& target, void (CatController::*endAction)(), engine::Transform* consumed);
  bool IsWalking() const { return walk_.IsRunning(); }
  // The animation ended (what it was for is applied): the player has the cat again.
  void HandBack();
  void StopSnoring();

 private:
  engine::Task MoveTo(engine::Ptr<engine::Transform> target, std::function<void()> arrive);
  // One frame's turn and forward input towards `toTarget` (cat to target).
  void SteerTowards(const glm::vec3& toTarget);
  void FaceWhatItConsumes(const engine::Transform& consumed, bool headOverIt);
  // An animation that cannot begin (the cat is in the air, say) would never hand the cat
  // back: then it is handed back as after a cancel.
  engine::Task HandBackIfTheAnimationNeverStarts();

  engine::Component& owner_;
  InteractionPairing& interaction_;
  engine::Ptr<CatController> cat_;
  engine::Ptr<CatUserInput> userInput_;
  const engine::Ptr<engine::AudioSource>* sleepSource_ = nullptr;
  engine::Coroutine walk_;
};
