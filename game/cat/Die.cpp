/*
 * Entering the state starts a countdown as a coroutine on the cat's controller; at its end the
 * controller's event is raised if the cat is still in that same death.
 */
#include "game/cat/Die.h"

#include "game/cat/CatController.h"
#include "engine/core/Time.h"

void Die::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
  if (auto* controller = animator.gameObject().GetComponent<CatController>())
    controller->StartCoroutine(AnnounceDeath(controller));
}

engine::Task Die::AnnounceDeath(engine::Ptr<CatController> controller) {
  // Comparing this count later reveals a revive even if the cat has died again before the
  // countdown ends.
  const int life = controller->Revivals();
  float t = 0;
  do {
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  } while (t < kAnnounceDelay);
  // A revive during the countdown ends this death: nothing is left to announce.
  if (controller && !controller->IsAlive() && controller->Revivals() == life) controller->onCatDie.Raise();
}
