/*
 * Turns an animator's current state and parameter values into offsets on child transforms.
 * LateUpdate finds the animator and calls Bind whenever the library, animator or controller has
 * changed; Bind turns names into indices and records the rest poses. Each frame LateUpdate moves
 * the weights and clocks in live_, then PoseParts writes the transforms from them, either at once
 * or later from RenderWorld's pass when the model is out of sight.
 */
#include "engine/render/ProceduralPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelVisibility.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void ProceduralPose::Warn(const std::string& what) const {
  Log::Warning(poses->file() + ": object '" + gameObject().Path() + "': " + what);
}

int ProceduralPose::PartIndex(const std::string& path) {
  Transform* found = transform().Find(path);
  if (!found) {
    Warn("no part '" + path + "' to pose");
    return -1;
  }
  // Several channels or poses may name one transform. They share one entry so that their offsets
  // add up; with two, the later write would replace the earlier.
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].transform == found) return static_cast<int>(i);
  parts_.push_back({found, found->localPosition(), found->localRotation()});
  return static_cast<int>(parts_.size() - 1);
}

void ProceduralPose::Bind(Animator& source) {
  // Goes first, while parts_ still holds the old rest poses: PartIndex records whatever the
  // transforms hold now, so a part caught mid-swing would take that as its rest.
  RestoreRest();
  parts_.clear();
  live_.clear();
  boundPoses_ = poses;
  boundAnimator_ = &source;
  boundController_ = source.controller;
  lastState_.clear();
  lastStateIndex_ = -1;
  sight_ = gameObject().GetComponentInParent<ModelVisibility>();
  const AnimatorController* controller = boundController_.get();
  const auto parameter = [&](const std::string& name, const char* role) {
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index < 0) Warn(std::string("the animator has no ") + role + " parameter '" + name + "'");
    return index;
  };
  // Missing states and parts still get their entries, so live_ and channelParts line up index for
  // index with the library's poses and channels.
  for (const Pose& pose : poses->poses()) {
    LivePose live;
    live.period = pose.period.value_or(1.0f);
    live.loop = pose.loop.value_or(true);
    if (!pose.state.empty()) {
      live.state = controller ? controller->FindState(pose.state) : -1;
      if (live.state < 0) {
        Warn("the animator has no state '" + pose.state + "'");
      } else {
        const AnimatorState& state = controller->states()[static_cast<std::size_t>(live.state)];
        // Without a period of its own the pose lasts as long as the state plays: length 2 at speed
        // 0.5 gives 4 seconds. The floor avoids dividing by a zero speed.
        live.period = pose.period.value_or(state.length / std::max(state.speed, 1e-3f));
        live.loop = pose.loop.value_or(state.loop);
      }
    } else {
      live.parameter = parameter(pose.parameter, "pose");
    }
    for (const std::string& name : pose.speedParameters) live.speedParameters.push_back(parameter(name, "speed"));
    for (const PoseChannel& channel : pose.channels) live.channelParts.push_back(PartIndex(channel.part));
    live_.push_back(std::move(live));
  }
  reachRadius_ = ReachRadius();
}

// However the parts turn, each point of a renderer stays within the sum of the link lengths
// from this object down to it (a link stretched by its pose's largest offsets), plus the
// mesh's own reach; a renderer's world box then lies in the cube of that radius. Zero (no
// waiting) when this object is itself a part, as its pose then moves the centre.
float ProceduralPose::ReachRadius() const {
  std::vector<float> stretch(parts_.size(), 0.0f);
  const std::vector<Pose>& library = boundPoses_->poses();
  for (std::size_t i = 0; i < live_.size(); ++i)
    for (std::size_t c = 0; c < library[i].channels.size(); ++c)
      if (const int part = live_[i].channelParts[c]; part >= 0) {
        const PoseChannel& channel = library[i].channels[c];
        // Adds up the poses as if each were at full weight. Weight and wave stay within 1, so an
        // offset of length 0.1 with a swing of length 0.2 moves the part by at most 0.3.
        stretch[static_cast<std::size_t>(part)] += glm::length(channel.position) + glm::length(channel.positionSwing);
      }
  const auto partAt = [this](const Transform* t) -> int {
    for (std::size_t i = 0; i < parts_.size(); ++i)
      if (parts_[i].transform.get() == t) return static_cast<int>(i);
    return -1;
  };
  if (partAt(&transform()) >= 0) return 0.0f;
  // A matrix stretches a vector by at most the product of its factors' largest scales.
  const auto largest = [](const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); };
  float above = 1.0f;
  for (const Transform* t = &transform(); t; t = t->parent()) above *= largest(t->localScale());
  float reach = 0.0f;
  std::vector<const Transform*> chain;
  for (const MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
    chain.clear();
    for (const Transform* t = &renderer->transform(); t != &transform(); t = t->parent()) chain.push_back(t);
    float scale = above;
    float length = 0.0f;
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
      const int part = partAt(*link);
      const glm::vec3 rest = part >= 0 ? parts_[static_cast<std::size_t>(part)].restPosition : (*link)->localPosition();
      // Works from the outermost link inwards. A link's offset is scaled by what lies above it,
      // not by its own scale: rest length 0.5 plus stretch 0.3 under scale 2 adds 1.6.
      length += (glm::length(rest) + (part >= 0 ? stretch[static_cast<std::size_t>(part)] : 0.0f)) * scale;
      scale *= largest((*link)->localScale());
    }
    const Bounds mesh = PrimitiveBounds(renderer->mesh());
    reach = std::max(reach, length + (glm::length(mesh.center) + glm::length(mesh.extents)) * scale);
  }
  return reach;
}

Bounds ProceduralPose::reach() const { return Bounds{transform().position(), glm::vec3(reachRadius_)}; }

float ProceduralPose::TargetWeight(const LivePose& live, const std::vector<ParameterValue>& values) const {
  if (live.state >= 0) return live.state == lastStateIndex_ ? 1.0f : 0.0f;
  if (live.parameter < 0) return 0.0f;
  const ParameterValue& value = values[static_cast<std::size_t>(live.parameter)];
  switch (boundController_->parameters()[static_cast<std::size_t>(live.parameter)].type) {
    case ParameterType::Float:
      return std::clamp(value.floatValue, 0.0f, 1.0f);
    case ParameterType::Int:
      return value.intValue != 0 ? 1.0f : 0.0f;
    case ParameterType::Bool:
    case ParameterType::Trigger:
      return value.boolValue ? 1.0f : 0.0f;
  }
  return 0.0f;
}

// The length of the speed parameters taken as a vector, capped at 1: 0.3 and -0.4 give 0.5.
// Listing none means full pace, but listed ones that were not found count as zero.
float ProceduralPose::SpeedFactor(const LivePose& live, const std::vector<ParameterValue>& values) const {
  if (live.speedParameters.empty()) return 1.0f;
  float squared = 0.0f;
  for (int index : live.speedParameters) {
    if (index < 0) continue;
    const ParameterValue& value = values[static_cast<std::size_t>(index)];
    const float v = boundController_->parameters()[static_cast<std::size_t>(index)].type == ParameterType::Int
                        ? static_cast<float>(value.intValue)
                        : value.floatValue;
    squared += v * v;
  }
  return std::min(1.0f, std::sqrt(squared));
}

void ProceduralPose::LateUpdate() {
  if (!poses) return;
  // The one found above is kept while it lives: a search up the hierarchy every frame cost
  // more than a crowd's posing.
  Animator* source = animator         ? animator.get()
                     : boundAnimator_ ? boundAnimator_.get()
                                      : gameObject().GetComponentInParent<Animator>();
  if (!source) return;
  if (poses != boundPoses_ || source != boundAnimator_.get() || source->controller != boundController_) Bind(*source);
  if (!boundController_) return;

  const float dt = gameObject().world()->clock().deltaTime;
  const std::vector<ParameterValue>& values = source->parameterValues();
  const std::string& stateName = source->currentStateName();
  const bool stateChanged = stateName != lastState_;
  if (stateChanged) {
    lastState_ = stateName;
    lastStateIndex_ = boundController_->FindState(stateName);
  }
  const float blend = boundPoses_->blendTime();
  // The weight moved this frame: 0.02 s over a blend of 0.2 s gives 0.1, so a full fade takes ten
  // frames. With no blend time poses switch at once.
  const float fade = blend > 0.0f ? dt / blend : 1.0f;

  bool anyInForce = false;
  for (LivePose& live : live_) {
    const bool entered = stateChanged && live.state >= 0 && live.state == lastStateIndex_;
    const float target = TargetWeight(live, values);
    // Tests the weight before the next line raises it. A state entered again while its pose is
    // still fading out restarts the clock but keeps the weight it had.
    if (target > 0.0f && (live.weight == 0.0f || entered)) live.elapsed = 0.0;
    live.weight = live.weight < target ? std::min(target, live.weight + fade) : std::max(target, live.weight - fade);
    if (live.weight <= 0.0f) continue;
    anyInForce = true;
    live.speed = SpeedFactor(live, values);
    // Speed scales the time added, not the total so far, so a change of pace does not make the
    // cycle jump.
    live.elapsed += static_cast<double>(dt) * live.speed * source->speed;
  }
  // Out of sight the parts wait for the visibility pass, which poses them only if the view
  // may reach them.
  if (anyInForce || !atRest_) {
    if (sight_ && sight_->isActiveAndEnabled() && !sight_->isVisible() && reachRadius_ > 0.0f)
      gameObject().world()->Get<RenderWorld>().PoseBeforePass(*this);
    else
      PoseParts();
  }
}

void ProceduralPose::PoseParts() {
  for (Part& part : parts_) part.position = part.rotation = glm::vec3(0.0f);
  bool anyInForce = false;
  const std::vector<Pose>& library = boundPoses_->poses();
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const LivePose& live = live_[i];
    if (live.weight <= 0.0f) continue;
    anyInForce = true;
    // Time counted in periods: 3 s with a period of 2 gives 1.5. A pose that does not loop stops
    // at 1 and holds there.
    float t = static_cast<float>(live.elapsed / live.period);
    if (!live.loop) t = std::min(t, 1.0f);
    const std::vector<PoseChannel>& channels = library[i].channels;
    for (std::size_t c = 0; c < channels.size(); ++c) {
      if (live.channelParts[c] < 0) continue;
      const PoseChannel& channel = channels[c];
      // Speed scales the size of the swing as well as its pace, so at zero only the constant
      // offsets remain. A phase of 0.25 starts the wave at its peak.
      const float wave = std::sin(2.0f * std::numbers::pi_v<float> * (channel.cycles * t + channel.phase)) * live.speed;
      Part& part = parts_[static_cast<std::size_t>(live.channelParts[c])];
      part.position += live.weight * (channel.position + channel.positionSwing * wave);
      part.rotation += live.weight * (channel.rotation + channel.rotationSwing * wave);
    }
  }
  for (Part& part : parts_) {
    if (!part.transform) continue;
    // Written from the rest pose, not added to the current one, so offsets do not pile up over
    // frames. The rotation offset multiplies on the right and so turns about the part's rest axes.
    part.transform->SetLocalPosition(part.restPosition + part.position);
    part.transform->SetLocalRotation(part.restRotation * Quat::Euler(part.rotation));
  }
  // Changes only once the parts are written, so after the last weight reaches zero LateUpdate asks
  // for one more call, which puts them at rest. If that call has to wait and the view does not
  // reach the model, it is asked for again next frame.
  atRest_ = !anyInForce;
}

void ProceduralPose::RestoreRest() {
  for (Part& part : parts_) {
    if (!part.transform) continue;
    part.transform->SetLocalPosition(part.restPosition);
    part.transform->SetLocalRotation(part.restRotation);
  }
  // With zero weights, poses fade in from nothing and restart their clocks when next wanted. A
  // PoseParts call still waiting for the pass would just write the rest pose again.
  for (LivePose& live : live_) live.weight = 0.0f;
  atRest_ = true;
}

void ProceduralPose::OnDisable() { RestoreRest(); }

}  // namespace engine
