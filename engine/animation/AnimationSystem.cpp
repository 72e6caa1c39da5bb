/*
 * Keeps a list of animators and evaluates them when the world runs its Animation phase, with the
 * frame's delta time.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  phaseHandler_ = world_.AddPhaseHandler(Phase::Animation, [this] { OnAnimationPhase(); });
}

AnimationSystem::~AnimationSystem() { world_.RemovePhaseHandler(phaseHandler_); }

void AnimationSystem::Add(Animator& animator) { animators_.emplace_back(&animator); }

void AnimationSystem::Remove(Animator& animator) {
  // Entries are nulled, not erased, since erasing would shift the indexes of a running phase loop.
  for (auto& entry : animators_)
    if (entry == &animator) entry = nullptr;
}

void AnimationSystem::OnAnimationPhase() {
  const float deltaTime = world_.clock().deltaTime;
  // Animators enabled by a hook during this phase wait for the next frame.
  const std::size_t count = animators_.size();
  // Indexed because an Add during Evaluate may reallocate the vector.
  for (std::size_t i = 0; i < count; ++i)
    if (Animator* animator = animators_[i].get()) animator->Evaluate(deltaTime);
  std::erase_if(animators_, [](const Ptr<Animator>& a) { return !a; });
}

}  // namespace engine
