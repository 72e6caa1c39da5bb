/*
 * Keeps a tree of local poses and works out world poses only when they are read. The local setters
 * end in MarkDirty, which stamps the change, marks the subtree stale and queues followed
 * transforms in their watches; readers of the world pose go through UpdateWorld, which recomputes
 * the stale part of the ancestor chain. World setters convert into the parent's space and call the
 * local ones. The masks watchedBy_ and queuedIn_ are shared with PoseWatch, one bit per watch
 * slot.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/PoseWatch.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {
// Stamps of pose changes, increasing: a transform's pose version is the latest stamp on its
// chain of ancestors, so it moves on whenever the transform or any ancestor changes.
unsigned long long g_lastChange = 0;
}  // namespace

// Takes this transform off the lists that still hold a pointer to it.
Transform::~Transform() {
  for (std::uint32_t bits = queuedIn_; bits; bits &= bits - 1) PoseWatch::InSlot(std::countr_zero(bits))->Forget(*this);
}

void Transform::QueueInWatches() const {
  // Each turn handles the lowest set bit and then clears it: 0b1010 visits slot 1, then slot 3.
  for (std::uint32_t bits = watchedBy_ & ~queuedIn_; bits; bits &= bits - 1) {
    PoseWatch* watch = PoseWatch::InSlot(std::countr_zero(bits));
    if (!watch) {  // followed by a watch that has gone
      watchedBy_ &= ~(1u << std::countr_zero(bits));
      continue;
    }
    queuedIn_ |= 1u << std::countr_zero(bits);
    watch->Queue(*this);
  }
}

glm::vec3 Transform::localEulerAngles() const { return Quat::EulerAngles(localRotation_); }

void Transform::SetLocalPosition(const glm::vec3& p) {
  // Values are not compared, so setting the same position again still counts as a change.
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& r) {
  // Kept at unit length, because repeated products of rotations drift from it and the matrix
  // conversion relies on it.
  localRotation_ = glm::normalize(r);
  MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }

// With stamp 4 here and 7 on the parent the version is 7. Walking up at each read spares a change
// from having to stamp the whole subtree.
unsigned long long Transform::poseVersion() const {
  unsigned long long version = 0;
  for (const Transform* t = this; t; t = t->parent_) version = std::max(version, t->changedAt_);
  return version;
}

// Without recursion, so that deep hierarchies do not exhaust the stack. A dirty transform
// never has a clean descendant (one is made clean only after its ancestors), so a dirty
// subtree needs no visit: what it holds went stale before and was queued then.
void Transform::MarkDirty() {
  // Stamped even when already dirty: poseVersion() must show each change, although the subtree
  // needs no second visit.
  changedAt_ = ++g_lastChange;
  if (dirty_) return;
  thread_local std::vector<Transform*> pending;
  pending.assign(1, this);
  while (!pending.empty()) {
    Transform* t = pending.back();
    pending.pop_back();
    t->dirty_ = true;
    if (t->watchedBy_ & ~t->queuedIn_) t->QueueInWatches();
    for (Transform* child : t->children_)
      if (!child->dirty_) pending.push_back(child);
  }
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  // The dirty ancestors, then this one, from the top down.
  thread_local std::vector<const Transform*> chain;
  chain.clear();
  // Stops at the first clean ancestor, since everything above a clean transform is clean too.
  for (const Transform* t = this; t && t->dirty_; t = t->parent_) chain.push_back(t);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ComputeWorld();
}

// Reads the parent's stored world pose without checking it, so the parent must be up to date;
// UpdateWorld sees to that by going from the top down.
void Transform::ComputeWorld() const {
  // Translation * rotation * scale, written out: the same values as multiplying the three
  // matrices (the products only add zeros and multiply by ones), at a third of the work.
  const glm::mat3 rotation = glm::mat3_cast(localRotation_);
  glm::mat4 local(1.0f);
  for (int column = 0; column < 3; ++column) local[column] = glm::vec4(rotation[column] * localScale_[column], 0.0f);
  local[3] = glm::vec4(localPosition_, 1.0f);
  if (parent_) {
    world_ = parent_->world_ * local;
    // Built from rotations alone, so scale on the ancestors does not distort it as it can the
    // matrix.
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  worldPosition_ = glm::vec3(world_[3]);
  dirty_ = false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}

// Inverted anew at each call, so a loop over many points should keep the result. Needs non-zero
// scales on the whole chain, or there is no inverse.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
  UpdateWorld();
  return worldPosition_;
}

glm::quat Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

glm::vec3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }

// Multiplies the scales axis by axis and leaves out the rotations between them, so it is exact
// only while those do not mix unequal axes. Local (1, 2, 1) under a parent of (2, 2, 2) gives (2,
// 4, 2).
glm::vec3 Transform::lossyScale() const {
  glm::vec3 scale = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) scale = t->localScale_ * scale;
  return scale;
}

// Under an unrotated parent at (10, 0, 0) with scale 2, the world point (14, 0, 0) becomes local
// (2, 0, 0).
void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& r) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Quat::Euler(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
  SetPosition(p);
  SetRotation(r);
}

// The axes come from the rotation only, so they keep unit length whatever the scale.
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
void Transform::SetForward(const glm::vec3& direction) { SetRotation(Quat::LookRotation(direction)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Unlike TransformPoint, leaves out position and scale: the length of d is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

// In Self space the offset follows the object's own axes but not its scale: (0, 0, 1) moves one
// world unit along forward().
void Transform::Translate(const glm::vec3& offset, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat delta = Quat::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * delta);
  else
    SetRotation(delta * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat delta = Quat::AngleAxis(degrees, axis);
  // Swings the offset from the point: at (1, 0, 0), half a turn about Y through the origin ends at
  // (-1, 0, 0). The object itself is turned by the same amount below.
  SetPosition(point + delta * (position() - point));
  SetRotation(delta * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 direction = target - position();
  // The squared length is compared, so a target within about 1e-6 units gives no usable direction
  // and leaves the rotation alone.
  if (glm::dot(direction, direction) > 1e-12f) SetRotation(Quat::LookRotation(direction, worldUp));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Starts at newParent itself, so a transform cannot become its own parent either; a refused call
  // changes nothing.
  for (const Transform* t = newParent; t; t = t->parent_)
    if (t == this) return;  // would make a cycle
  // World pose and activity must be read before the links change, as both depend on the old
  // ancestors.
  const glm::vec3 p = position();
  const glm::quat r = rotation();
  const glm::vec3 s = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    // World scale 4 under a parent of scale 2 gives local scale 2. It is written without a
    // MarkDirty of its own because SetPosition marks the subtree just after.
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    localScale_ = s / glm::max(parentScale, glm::vec3(1e-6f));
    SetPosition(p);
    SetRotation(r);
  } else {
    // Needed even though no local value changed: a clean pose under a new, perhaps dirty, parent
    // would break the rule that UpdateWorld relies on.
    MarkDirty();
  }
  // Comes last, so that lifecycle methods see the new parent and pose.
  gameObject().OnHierarchyActivityMayHaveChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts places after the removal: in A, B, C, index 5 for A is clamped to 2 and gives
  // B, C, A. Negative values mean first.
  const auto at = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// True for the transform itself as well.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// Takes the first child with a matching name at each level and does not go back: with two children
// "A", the path "A/B" fails if only the second has a "B". Inactive objects are found too, and an
// empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_)
      if (child->gameObject().name == segment) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

}  // namespace engine
