/*
 * Drops a cat into the skin display and keeps its animator in step. JumpIn places it at the start
 * position and sets jumpIn, FixedUpdate lowers it while that flag is set, and Land clears it.
 * Unlocking is noted here and passed to the selection manager.
 */
#include "game/skins/CatSkinController.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/skins/SkinSelectionManager.h"

void CatSkinController::DeclareDependencies(engine::DependencyList& d) { d(&CatSkinController::skinSelectionManager_); }

void CatSkinController::Awake() {
  // A cat already marked as unlocked skips the lookup.
  if (!isUnlocked) isUnlocked = skinSelectionManager_->IsCurrentSkinUnlocked(*this);
}

void CatSkinController::FixedUpdate() {
  if (!jumpIn) return;
  transform().Translate({0.0f, -kFallSpeed * engine::Time::fixedDeltaTime(), 0.0f});
  // Cast after the move, so the ray starts from the new height.
  if (engine::Physics::Raycast(transform().position(), {0.0f, -1.0f, 0.0f}, kLandingRay)) Land();
}

void CatSkinController::JumpIn() {
  transform().SetPosition(initPosition->position());
  jumpIn = true;
  // The latest order wins: a leave or a landing still pending from before is void.
  animator->ResetTrigger("JumpOut");
  animator->ResetTrigger("Land");
  animator->SetTrigger("JumpIn");
}

void CatSkinController::Land() {
  jumpIn = false;
  animator->SetTrigger("Land");
}

void CatSkinController::JumpOut() {
  animator->ResetTrigger("JumpIn");
  animator->SetTrigger("JumpOut");
}

void CatSkinController::Unlock() {
  isUnlocked = true;
  skinSelectionManager_->UnlockCurrentSkin(*this);
}
