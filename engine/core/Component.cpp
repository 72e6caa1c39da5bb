/*
 * Carries a component through its enable and disable steps and keeps the controls of the frame
 * tasks it started. SetEnabled and GameObject's activation both go through EnableInWorld and
 * DisableInWorld, which share enabledInWorld_ so that OnDisable only follows an OnEnable. Stopping
 * a task just sets a flag in its shared TaskControl.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

Component::~Component() { StopAllCoroutines(); }

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name; }

bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && enabledInWorld_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject& object = *gameObject_;
  // On an inactive object only the flag changes; GameObject::Activate reads it later.
  if (!object.live_ || !object.activeInHierarchy() || destroyQueued_) return;
  if (enabled) {
    // Not yet awoken if an earlier sibling's Awake enables this component during Activate.
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    EnableInWorld();
  } else {
    DisableInWorld();
  }
}

void Component::EnableInWorld() {
  enabledInWorld_ = true;
  OnEnable();
  if (World* world = gameObject_->world_) world->QueueStart(*this);
}

void Component::DisableInWorld() {
  if (!enabledInWorld_) return;
  // Cleared first, so disabling again from inside OnDisable does nothing.
  enabledInWorld_ = false;
  OnDisable();
}

Coroutine Component::StartCoroutine(Task task) {
  GameObject& object = *gameObject_;
  if (!object.world_ || !object.live_ || !object.activeInHierarchy()) {
    Log::Warning("frame task not started: '" + object.Path() + "' is inactive");
    return {};
  }
  std::erase_if(tasks_, [](const auto& control) { return control->done; });
  auto control = object.world_->tasks().Start(*this, std::move(task));
  // A task that finished in its first step needs no tracking.
  if (!control || control->done) return Coroutine(control);
  tasks_.push_back(control);
  return Coroutine(std::move(control));
}

void Component::StopCoroutine(const Coroutine& task) {
  if (task.control()) task.control()->stopRequested = true;
}

void Component::StopAllCoroutines() {
  for (auto& control : tasks_) control->stopRequested = true;
  tasks_.clear();
}

}  // namespace engine
