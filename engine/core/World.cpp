/*
 * Owns the game objects and advances them one frame per Step: pending starts, fixed steps, input,
 * updates, tasks, the later phases, then destruction. Components are reached through per-hook
 * lists of raw pointers that Register and ComponentAdded fill. Destruction therefore has two
 * stages: DestroyNow runs the callbacks and clears the object's world_, and CollectGarbage later
 * purges the raw lists before freeing memory. Creating a world makes it the current one, and
 * destroying it restores its predecessor.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {
namespace {
World* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 16;

// Root first, parents before children, siblings in order; iterative, as deep hierarchies
// must not exhaust the stack.
template <class Visit>
void VisitSubtree(GameObject& root, Visit&& visit) {
  std::vector<GameObject*> pending{&root};
  while (!pending.empty()) {
    GameObject* o = pending.back();
    pending.pop_back();
    visit(*o);
    const auto& children = o->transform().children();
    // Pushed in reverse because the stack pops the last entry first: for children A and B, A and
    // its whole subtree are visited before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(&(*it)->gameObject());
  }
}
}  // namespace

World::World() : previous_(g_current) { g_current = this; }

World::~World() {
  // Objects go first, so their OnDestroy callbacks run while the subsystems still exist.
  DestroyImmediateAll(false);
  tasks_.Clear();
  subsystems_.clear();
  if (g_current == this) g_current = previous_;
}

World* World::Current() { return g_current; }

void World::Register(GameObject& object) {
  object.world_ = this;
  for (auto& c : object.components_) ComponentAdded(*c);
}

void World::ComponentAdded(Component& component) {
  // A component with several hooks enters several lists, and list order is the order of its calls
  // within a pass.
  if (component.hooks_ & kHookUpdate) hooked_[0].push_back(&component);
  if (component.hooks_ & kHookFixedUpdate) hooked_[1].push_back(&component);
  if (component.hooks_ & kHookLateUpdate) hooked_[2].push_back(&component);
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  // Parented before the activity check below, which depends on the ancestors.
  if (parent) raw->transform().SetParent(parent, false);
  objects_.push_back(std::move(object));
  Register(*raw);
  raw->live_ = true;
  if (raw->activeInHierarchy()) raw->Activate();
  return raw;
}

void World::Adopt(std::vector<std::unique_ptr<GameObject>> objects, bool wakeNow) {
  // The tops of the adopted trees: objects whose parent is not adopted with them (a copy
  // made under a live object has that object as its parent).
  std::unordered_set<const GameObject*> adopted;
  for (const auto& object : objects) adopted.insert(object.get());
  std::vector<GameObject*> roots;
  for (auto& object : objects) {
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    Register(*raw);
    // An object without a parent counts as a root too, since null is never in the set.
    if (!adopted.contains(raw->ParentObject())) roots.push_back(raw);
  }
  if (wakeNow) Wake(roots);
}

void World::Wake(const std::vector<GameObject*>& roots) {
  // All the trees are marked live before any is activated, so code run by the first activation
  // finds the others live.
  for (GameObject* root : roots) VisitSubtree(*root, [](GameObject& o) { o.live_ = true; });
  for (GameObject* root : roots)
    if (!root->destroyQueued_ && root->activeInHierarchy()) root->Activate();
}

void World::QueueStart(Component& component) {
  if (component.started_ || component.startQueued_) return;
  component.startQueued_ = true;
  startQueue_.push_back(&component);
}

void World::RunStarts() {
  // Starts may create objects whose Start is also due this frame.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    // Cleared before the checks, so a component dropped here for being inactive can be queued
    // again later.
    c->startQueued_ = false;
    if (c->destroyQueued_ || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  startQueue_.clear();
}

template <class Fn>
void World::ForEachWithHook(std::uint8_t hook, Fn&& fn) {
  auto& list = hooked_[hook == kHookUpdate ? 0 : hook == kHookFixedUpdate ? 1 : 2];
  // The count is fixed up front: components added during the pass are not called in it, though the
  // list may grow.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->started_ && c->enabledInWorld_ && c->enabled_) fn(*c);
  }
}

void World::RunFixedStep() {
  // While this is set, Time::time() and Time::deltaTime() report the fixed clock to updates, tasks
  // and physics handlers.
  clock_.inFixedStep = true;
  clock_.fixedTime += clock_.fixedDeltaTime;
  ForEachWithHook(kHookFixedUpdate, [](Component& c) { c.FixedUpdate(); });
  tasks_.RunFixedStep();
  RunPhase(Phase::Physics);
  clock_.inFixedStep = false;
}

void World::RunPhase(Phase phase) {
  auto& handlers = phases_[static_cast<std::size_t>(phase)];
  for (std::size_t i = 0; i < handlers.size(); ++i) handlers[i].handler();
}

void World::Step(float dt) {
  // Written as a negation so that NaN, which fails every comparison, becomes 0 along with negative
  // values.
  if (!(dt >= 0)) dt = 0;
  ++clock_.frameCount;
  clock_.unscaledDeltaTime = dt;
  clock_.unscaledTime += dt;
  // The cap applies before the scale: a 1 s hitch at time scale 2 advances game time by about
  // 0.667 s.
  clock_.deltaTime = clock_.suspended ? 0.0f : std::min(dt, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  RunStarts();

  int steps = 0;
  // A small tolerance keeps float drift from skipping a step on exact multiples.
  const double step = clock_.fixedDeltaTime;
  // With a step of 0.02, fixedTime 0 and time 0.05, two steps run and the remaining 0.01 carries
  // over to later frames.
  while (clock_.fixedTime + step <= clock_.time + 1e-7 && steps < kMaxFixedStepsPerFrame) {
    RunFixedStep();
    ++steps;
  }
  // At the step limit the backlog is dropped instead of replayed: with time 10, fixedTime 9 and a
  // step of 0.02, fixedTime jumps to 9.98.
  if (steps == kMaxFixedStepsPerFrame) clock_.fixedTime = std::max(clock_.fixedTime, clock_.time - step);

  RunPhase(Phase::Input);
  ForEachWithHook(kHookUpdate, [](Component& c) { c.Update(); });
  tasks_.RunFrame(clock_.time);
  RunPhase(Phase::Animation);
  RunPhase(Phase::Tweens);
  // Runs after animation and tweens so that LateUpdate sees their results, and before the camera
  // and render phases.
  ForEachWithHook(kHookLateUpdate, [](Component& c) { c.LateUpdate(); });
  RunPhase(Phase::Camera);
  RunPhase(Phase::Visibility);
  RunPhase(Phase::Render);
  tasks_.RunEndOfFrame();

  for (std::size_t i = 0; i < delayedDestroy_.size();) {
    // The entry's reference reads null if the object has died meanwhile. After an erase the index
    // stays put, as the next entry slides into its place.
    if (!delayedDestroy_[i].object) {
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (delayedDestroy_[i].at <= clock_.time) {
      Destroy(delayedDestroy_[i].object.get());
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  DestroyQueued();

  std::vector<std::function<void()>> deferred;
  // Swapped out first, so functions queued by these calls wait for the end of the next frame.
  deferred.swap(endOfFrame_);
  for (auto& fn : deferred) fn();
}

int World::AddPhaseHandler(Phase phase, PhaseHandler handler) {
  const int id = nextPhaseId_++;
  phases_[static_cast<std::size_t>(phase)].push_back({id, std::move(handler)});
  return id;
}

void World::RemovePhaseHandler(int id) {
  // Ids are unique across phases, so the caller need not say which phase the handler was in.
  for (auto& handlers : phases_) std::erase_if(handlers, [id](const PhaseEntry& e) { return e.id == id; });
}

void World::RunAtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroyQueued_) return;
  if (delaySeconds > 0) {
    // The delay runs in scaled game time, so a pause holds it back. The object is not marked yet,
    // and an immediate Destroy can still overtake it.
    delayedDestroy_.push_back({object, clock_.time + delaySeconds});
    return;
  }
  // The whole subtree is marked at once, which hides it from the Find methods, but just the top is
  // queued because DestroyNow handles everything below it.
  VisitSubtree(*object, [](GameObject& o) { o.destroyQueued_ = true; });
  destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyQueued_) return;
  // An object cannot exist without its transform, so destroying that destroys the object.
  if (component == &component->gameObject().transform()) {
    Destroy(&component->gameObject());
    return;
  }
  component->destroyQueued_ = true;
  componentDestroyQueue_.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  // The flag goes on the root because DestroyImmediateAll tests it on roots alone.
  if (object) object->transform().root()->gameObject().persistent_ = true;
}

void World::DestroyNow(GameObject& root) {
  // Everything below root, parents before children.
  std::vector<GameObject*> subtree;
  VisitSubtree(root, [&](GameObject& o) {
    o.destroyQueued_ = true;
    subtree.push_back(&o);
  });
  // Every component is stopped and disabled before the first OnDestroy, so no callback meets a
  // half-disabled subtree.
  for (GameObject* o : subtree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.destroyQueued_ = true;
      c.StopAllCoroutines();
      c.DisableInWorld();
    }
  for (GameObject* o : subtree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      // Components that never awoke get no OnDestroy.
      if (c.awoken_) c.OnDestroy();
    }
  if (Transform* parent = root.transform().parent()) {
    auto& siblings = parent->children_;
    std::erase(siblings, &root.transform());
    root.transform().parent_ = nullptr;
  }
  // A null world_ marks the objects as dead; their memory stays valid until CollectGarbage, so
  // queued pointers can still be checked.
  for (GameObject* o : subtree) o->world_ = nullptr;
  garbage_ = true;
}

void World::DestroyQueued() {
  // Callbacks may queue more destruction, so this repeats until both queues stay empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<GameObject*> objects;
    objects.swap(destroyQueue_);
    for (GameObject* o : objects)
      if (o->world_) DestroyNow(*o);

    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);
    for (Component* c : components) {
      GameObject& o = c->gameObject();
      if (!o.world_) continue;  // went with its object
      c->StopAllCoroutines();
      c->DisableInWorld();
      if (c->awoken_) c->OnDestroy();
      c->gameObject_ = nullptr;  // marks it for collection below
      garbage_ = true;
    }
  }
  CollectGarbage();
}

void World::CollectGarbage() {
  if (!garbage_) return;
  garbage_ = false;
  auto dead = [](Component* c) { return c->destroyQueued_ && (!c->gameObject_ || !c->gameObject_->world_); };
  // The raw pointers are dropped first, while the components they point to can still be read; the
  // owners are freed below.
  for (auto& list : hooked_) std::erase_if(list, dead);
  std::erase_if(startQueue_, dead);
  for (auto& o : objects_)
    if (o->world_) std::erase_if(o->components_, [](const auto& c) { return c->gameObject_ == nullptr; });
  std::erase_if(objects_, [](const auto& o) { return o->world_ == nullptr; });
}

void World::DestroyImmediateAll(bool keepPersistent) {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o->world_ && !o->ParentObject() && !(keepPersistent && o->persistent_)) roots.push_back(o.get());
  // Roots were gathered beforehand because callbacks may change objects_, and an earlier callback
  // may already have destroyed one, hence the check.
  for (GameObject* root : roots)
    if (root->world_) DestroyNow(*root);
  DestroyQueued();
}

GameObject* World::Find(std::string_view name) const {
  // Linear search in creation order; inactive objects and those queued for destruction are
  // skipped.
  for (const auto& o : objects_)
    if (o->world_ && o->name == name && o->activeInHierarchy() && !o->destroyQueued_) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->world_ && o->tag == tag && o->activeInHierarchy() && !o->destroyQueued_) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_)
    if (o->world_ && o->tag == tag && o->activeInHierarchy() && !o->destroyQueued_) found.push_back(o.get());
  return found;
}

}  // namespace engine
