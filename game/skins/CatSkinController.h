#pragma once
// One display cat of the skin shop: knows its price and whether it is unlocked, and plays its
// arrival on the stage and its leaving. Jumping in puts it at initPosition (above the stage)
// and lets it fall at a constant 9.81 units a second until a short ray down finds the stage;
// then it lands. Leaving only plays the animation: where it goes is the animation's business.
// Its object name is the skin's saved name (UserData.UnlockedSkins): renaming it loses purchases.
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class SkinSelectionManager;

class CatSkinController : public engine::Component {
 public:
  static constexpr float kFallSpeed = 9.81f;   // units a second, no acceleration
  static constexpr float kLandingRay = 0.25f;  // how far below the cat the stage is looked for

  template <class F>
  static void DeclareFields(F& f) {
    f("price", &CatSkinController::price)("isUnlocked", &CatSkinController::isUnlocked);
    f.Required("initPosition", &CatSkinController::initPosition).Required("animator", &CatSkinController::animator);
  }

  std::int32_t price = 50;
  bool isUnlocked = false;  // the scene sets it for free skins
  engine::Ptr<engine::Transform> initPosition;
  engine::Ptr<engine::Animator> animator;
  bool jumpIn = false;  // falling onto the stage
  static void DeclareDependencies(engine::DependencyList& d);

  void Awake() override;
  void FixedUpdate() override;

  void JumpIn();
  void JumpOut();
  // Marks the skin bought and has the shop record it.
  void Unlock();

 private:
  void Land();

  SkinSelectionManager* skinSelectionManager_ = nullptr;
};
