/*
 * The cat's entry stores its controller, makes the bird its target and starts a task that decides
 * once whether to fly. The task then calls the flight step every frame until that step clears
 * startedFly. The cat's exit takes the target away and stops the task.
 */
#include "game/creatures/BirdAI.h"

#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

void BirdAI::Start() {
  DamageableTarget::Start();
  col = radiusCollider;
  animator = GetComponent<engine::Animator>();
  initialPosition = transform().position();
}

void BirdAI::OnTriggerEnter(engine::Collider& other) {
  DamageableTarget::OnTriggerEnter(other);
  if (!IsPlayer(other)) return;
  catController = other.gameObject().GetComponent<CatController>();
  if (!catController) return;
  catController->SetCurrentTarget(this);
  process = StartCoroutine(ProcessAI());
}

void BirdAI::OnTriggerExit(engine::Collider& other) {
  DamageableTarget::OnTriggerExit(other);
  if (!IsPlayer(other)) return;
  if (catController) catController->SetCurrentTarget(nullptr);
  catController = nullptr;
  if (process) StopCoroutine(process);
}

engine::Task BirdAI::ProcessAI() {
  // Looked at once, at the moment of entry.
  if (catController && catController->IsVisible()) startedFly = true;
  while (startedFly) {
    Fly();
    // The last step has already put the bird back, so the task ends without waiting for another
    // frame.
    if (!startedFly) co_return;
    co_await engine::NextFrame();
  }
}

void BirdAI::Fly() {
  if (catController) catController->SetCurrentTarget(nullptr);
  col->SetEnabled(false);
  animator->SetBool("IsSoaring", true);
  // Not normalised: with a level forward axis the climb is at 45 degrees.
  transform().Translate((transform().forward() + engine::Vec::Up) * speed * engine::Time::deltaTime(),
                        engine::Space::World);
  flyTime += engine::Time::deltaTime();
  // Whole frames are summed, so the flight runs slightly over its time. At speed 3 with a level
  // forward axis, 5 seconds carry the bird about 15 units out and 15 up.
  if (flyTime <= kFlightSeconds) return;
  transform().SetPosition(initialPosition);
  flyTime = 0;
  col->SetEnabled(true);
  animator->SetBool("IsSoaring", false);
  catController = nullptr;
  startedFly = false;
}

void BirdAI::ReceiveDamage(int /*damage*/) { DieLeaving(drop); }
