/*
 * Announces a cat's death some time after its death animation state begins, by a coroutine that
 * adds up frame times and then raises onCatDie.
 */
#include "Scripts/Cat/Die.h"

#include "Scripts/Cat/CatController.h"
#include "engine/core/Time.h"

void Die::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>())
    controller->StartCoroutine(AnnounceDeath(controller));
}

// The controller is held as an engine::Ptr and tested again after the wait, because the cat may be
// gone by then.
engine::Task Die::AnnounceDeath(engine::Ptr<CatController> controller) {
  float t = 0;
  // The test comes after the wait, so at least one frame passes even with a delay of zero.
  do {
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  } while (t < kAnnounceDelay);
  if (controller) controller->onCatDie.Raise();
}
