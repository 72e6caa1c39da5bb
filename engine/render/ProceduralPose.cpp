#include "engine/render/ProceduralPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/platform/Log.h"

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
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].transform == found) return static_cast<int>(i);
  parts_.push_back({found, found->localPosition(), found->localRotation()});
  return static_cast<int>(parts_.size() - 1);
}

void ProceduralPose::Bind(Animator& source) {
  RestoreRest();
  parts_.clear();
  live_.clear();
  boundPoses_ = poses;
  boundAnimator_ = &source;
  boundController_ = source.controller;
  lastState_.clear();
  lastStateIndex_ = -1;
  const AnimatorController* controller = boundController_.get();
  const auto parameter = [&](const std::string& name, const char* role) {
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index < 0) Warn(std::string("the animator has no ") + role + " parameter '" + name + "'");
    return index;
  };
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
}

float ProceduralPose::TargetWeight(const LivePose& live, const std::vector<ParameterValue>& values) const {
  if (live.state >= 0) return live.state == lastStateIndex_ ? 1.0f : 0.0f;
  if (live.parameter < 0) return 0.0f;
  const ParameterValue& value = values[static_cast<std::size_t>(live.parameter)];
  switch (boundController_->parameters()[static_cast<std::size_t>(live.parameter)].type) {
    case ParameterType::Float: return std::clamp(value.floatValue, 0.0f, 1.0f);
    case ParameterType::Int: return value.intValue != 0 ? 1.0f : 0.0f;
    case ParameterType::Bool:
    case ParameterType::Trigger: return value.boolValue ? 1.0f : 0.0f;
  }
  return 0.0f;
}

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
  Animator* source = animator        ? animator.get()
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
  const float fade = blend > 0.0f ? dt / blend : 1.0f;

  for (Part& part : parts_) part.position = part.rotation = glm::vec3(0.0f);
  bool anyInForce = false;
  const std::vector<Pose>& library = boundPoses_->poses();
  for (std::size_t i = 0; i < live_.size(); ++i) {
    LivePose& live = live_[i];
    const bool entered = stateChanged && live.state >= 0 && live.state == lastStateIndex_;
    const float target = TargetWeight(live, values);
    if (target > 0.0f && (live.weight == 0.0f || entered)) live.elapsed = 0.0;
    live.weight = live.weight < target ? std::min(target, live.weight + fade) : std::max(target, live.weight - fade);
    if (live.weight <= 0.0f) continue;
    anyInForce = true;
    const float speed = SpeedFactor(live, values);
    live.elapsed += static_cast<double>(dt) * speed * source->speed;
    float t = static_cast<float>(live.elapsed / live.period);
    if (!live.loop) t = std::min(t, 1.0f);
    const std::vector<PoseChannel>& channels = library[i].channels;
    for (std::size_t c = 0; c < channels.size(); ++c) {
      if (live.channelParts[c] < 0) continue;
      const PoseChannel& channel = channels[c];
      const float wave = std::sin(2.0f * std::numbers::pi_v<float> * (channel.cycles * t + channel.phase)) * speed;
      Part& part = parts_[static_cast<std::size_t>(live.channelParts[c])];
      part.position += live.weight * (channel.position + channel.positionSwing * wave);
      part.rotation += live.weight * (channel.rotation + channel.rotationSwing * wave);
    }
  }
  if (!anyInForce && atRest_) return;  // spare idle models their transform updates
  for (Part& part : parts_) {
    if (!part.transform) continue;
    part.transform->SetLocalPosition(part.restPosition + part.position);
    part.transform->SetLocalRotation(part.restRotation * Quat::Euler(part.rotation));
  }
  atRest_ = !anyInForce;
}

void ProceduralPose::RestoreRest() {
  for (Part& part : parts_) {
    if (!part.transform) continue;
    part.transform->SetLocalPosition(part.restPosition);
    part.transform->SetLocalRotation(part.restRotation);
  }
  for (LivePose& live : live_) live.weight = 0.0f;
  atRest_ = true;
}

void ProceduralPose::OnDisable() { RestoreRest(); }

}  // namespace engine
