/*
 * Lays out the shown canvases as one flat list of elements in drawing order and uses that list to
 * route pointers. A press is tested against a fresh layout, climbs to an object that takes
 * pointers, and is kept as a capture under its id; the moves and the release that follow look up
 * that capture instead of seeking a new target. Deliver turns each stage into handler calls, or
 * hands the release to the modal overlays. Scripted taps use the same press path, with their
 * release queued until EndFrame, which runs in the world's Render phase.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/TapHandler.h"
#include "engine/ui/TouchPad.h"

namespace engine {
namespace {

enum Stage { kDown, kDrag, kUp };

// What CanvasGroups pass down the tree. Visit takes it by value, so one branch's changes do not
// reach its siblings.
struct Inherited {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocks = true;
};

// A negative scale swaps a rectangle's corners, and Contains would then hold for no point. At
// scale -1 and offset 100, local 0..10 becomes 100..90 on screen; this makes it 90..100.
UiRect Normalised(const UiRect& r) { return {glm::min(r.min, r.max), glm::max(r.min, r.max)}; }

// The placement of child inside a parent placed at parent.
UiPlacement Place(const GameObject& child, const UiPlacement& parent) {
  const glm::vec3 s = child.transform().localScale();
  if (const auto* rect = child.GetComponent<RectTransform>())
    return PlaceChild(parent, rect->RectIn(parent.local), rect->PivotIn(parent.local), {s.x, s.y});
  // Without a RectTransform the child takes over its parent's whole rectangle, scaled about the
  // centre.
  return PlaceChild(parent, parent.local, parent.local.center(), {s.x, s.y});
}

// Alphas multiply (0.5 inside 0.5 gives 0.25), while the two flags can only be switched off: a
// group cannot win back what one above it refused. A disabled group changes nothing.
Inherited Inherit(const GameObject& object, Inherited state) {
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocks = state.blocks && group->blocksRaycasts;
  }
  return state;
}

Graphic* FirstGraphic(const GameObject& object) {
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->enabled()) return g;
  return nullptr;
}

// Adds the object before its children, which puts children above their parent and later siblings
// above earlier ones. TopmostHit relies on this order. Inactive or destroy-queued children are
// left out with all that is below them.
void Visit(GameObject& object, const Canvas& canvas, const UiPlacement& placement, Inherited state,
           std::vector<UiElement>& out) {
  state = Inherit(object, state);
  Graphic* graphic = FirstGraphic(object);
  out.push_back({&object, &canvas, placement, graphic, state.alpha, state.interactable,
                 graphic && graphic->raycastTarget && state.blocks});
  for (Transform* child : object.transform().children()) {
    GameObject& c = child->gameObject();
    if (c.activeSelf() && !c.IsDestroyQueued()) Visit(c, canvas, Place(c, placement), state, out);
  }
}

// False when either is null, so a hit test that found nothing can be passed straight in.
bool IsSelfOrBelow(const GameObject* object, const GameObject* ancestor) {
  return object && ancestor && (object == ancestor || object->transform().IsChildOf(ancestor->transform()));
}

// Shown roots: enabled canvases on active objects that no other shown canvas contains.
std::vector<const Canvas*> RootCanvases(const std::vector<Canvas*>& canvases) {
  std::vector<const Canvas*> roots;
  for (const Canvas* c : canvases) {
    if (!c->isActiveAndEnabled()) continue;
    bool nested = false;
    // A canvas inside another shown one is laid out as part of that one's tree; listing it as a
    // root too would add its elements twice. Under a disabled canvas it still counts as a root.
    for (const Canvas* other : canvases)
      if (other != c && other->isActiveAndEnabled() && c->transform().IsChildOf(other->transform())) nested = true;
    if (!nested) roots.push_back(c);
  }
  // Stable, so canvases of equal sortingOrder stay in the order they were enabled.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

// Goes through the components with dynamic_cast because a handler interface need not derive from
// Component.
template <class Interface>
std::vector<Interface*> EnabledOf(const GameObject& object) {
  std::vector<Interface*> found;
  for (const auto& c : object.components())
    if (c->enabled())
      if (auto* i = dynamic_cast<Interface*>(c.get())) found.push_back(i);
  return found;
}

// Walks the drawing order backwards, so the first match is the one drawn on top.
GameObject* TopmostHit(const std::vector<UiElement>& elements, glm::vec2 screenPoint) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (it->raycastable && Normalised(it->placement.screen()).Contains(screenPoint)) return it->object;
  return nullptr;
}

bool TakesPointers(const GameObject& object) {
  return !EnabledOf<PointerHandler>(object).empty() || !EnabledOf<TapHandler>(object).empty();
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  phaseHandler_ = world_.AddPhaseHandler(Phase::Render, [this] { EndFrame(); });
  world_.Get<InputSystem>().SetElementTapHandler([this](const std::string& path) { return TapElement(path); });
}

// The phase handler captures this, so it must not outlive the system.
UiSystem::~UiSystem() { world_.RemovePhaseHandler(phaseHandler_); }

glm::vec2 UiSystem::screenSize() const {
  const RenderWorld& view = world_.Get<RenderWorld>();
  return {static_cast<float>(view.viewportWidth()), static_cast<float>(view.viewportHeight())};
}

void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::RemovePad(TouchPad& pad) { std::erase(pads_, &pad); }

std::vector<UiElement> UiSystem::Layout() const {
  std::vector<UiElement> elements;
  const glm::vec2 screen = screenSize();
  for (const Canvas* canvas : RootCanvases(canvases_))
    Visit(canvas->gameObject(), *canvas, canvas->RootPlacement(screen, interfaceScale_), {}, elements);
  return elements;
}

// Climbs from the object to its root canvas, then places each step from the root down. For
// Canvas/Shop/Buy the chain is Buy, Shop; read in reverse, Shop is placed in the canvas and Buy in
// Shop. Null when the object is inactive or under no shown canvas.
std::optional<UiPlacement> UiSystem::PlacementOf(const GameObject& object) const {
  if (!object.activeInHierarchy()) return std::nullopt;
  const std::vector<const Canvas*> roots = RootCanvases(canvases_);
  std::vector<const GameObject*> chain;  // object up to (not including) its root canvas
  for (const GameObject* o = &object; o; o = o->ParentObject()) {
    for (const Canvas* root : roots) {
      if (&root->gameObject() != o) continue;
      UiPlacement placement = root->RootPlacement(screenSize(), interfaceScale_);
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) placement = Place(**it, placement);
      return placement;
    }
    chain.push_back(o);
  }
  return std::nullopt;
}

GameObject* UiSystem::HitTest(glm::vec2 screenPoint) const { return TopmostHit(Layout(), screenPoint); }

std::vector<ScreenOverlay*> UiSystem::ModalOverlays() const {
  std::vector<ScreenOverlay*> modal = world_.SubsystemsOf<ScreenOverlay>();
  std::erase_if(modal, [](const ScreenOverlay* o) { return !o->modal(); });
  return modal;
}

void UiSystem::PointerDown(std::int64_t pointerId, glm::vec2 screenPoint) {
  if (captures_.contains(pointerId)) PointerUp(pointerId, screenPoint);  // a lost release
  world_.Get<InputSystem>().NoteDeviceUsed(InputDevice::Screen);         // before the hit test: see InputSystem
  Capture capture;
  capture.down = capture.last = screenPoint;
  if (!ModalOverlays().empty()) {
    capture.onOverlay = true;
  } else {
    const std::vector<UiElement> elements = Layout();
    // Climbs from the hit object to the nearest one with an enabled handler. If that one is not
    // interactable the climb still ends, without a target, so the press does not fall through to
    // an object further up. Leaving the layout, above the root canvas, ends it too.
    for (GameObject* o = TopmostHit(elements, screenPoint); o; o = o->ParentObject()) {
      const auto element =
          std::find_if(elements.begin(), elements.end(), [o](const UiElement& e) { return e.object == o; });
      if (element == elements.end()) break;
      if (!TakesPointers(*o)) continue;
      if (element->interactable) {
        capture.target = o;
        capture.placement = element->placement;
      }
      break;
    }
  }
  // Kept even without a target, so that this pointer's moves and release stay bound to where it
  // was pressed.
  captures_[pointerId] = capture;
  Deliver(capture, pointerId, screenPoint, {0, 0}, kDown);
}

void UiSystem::PointerMove(std::int64_t pointerId, glm::vec2 screenPoint) {
  auto it = captures_.find(pointerId);
  if (it == captures_.end()) return;
  Capture& capture = it->second;
  const glm::vec2 delta = screenPoint - capture.last;
  capture.last = screenPoint;
  // The element may have moved or been rescaled since the press. If it is no longer shown, the
  // last known placement stays in use.
  if (GameObject* target = capture.target.get())
    if (auto placement = PlacementOf(*target)) capture.placement = *placement;
  Deliver(capture, pointerId, screenPoint, delta, kDrag);
}

void UiSystem::PointerUp(std::int64_t pointerId, glm::vec2 screenPoint) {
  auto it = captures_.find(pointerId);
  if (it == captures_.end()) return;
  // Copied and erased before delivery, so the pointer is already free when handlers run and may
  // press again.
  Capture capture = it->second;
  captures_.erase(it);
  const glm::vec2 delta = screenPoint - capture.last;
  if (GameObject* target = capture.target.get())
    if (auto placement = PlacementOf(*target)) capture.placement = *placement;
  Deliver(capture, pointerId, screenPoint, delta, kUp);
}

void UiSystem::Deliver(const Capture& capture, std::int64_t id, glm::vec2 point, glm::vec2 delta, int stage) {
  if (capture.onOverlay) {
    // Overlays hear of the release alone, with both end points. They are looked up now, so one
    // that stopped being modal since the press is not told.
    if (stage == kUp)
      for (ScreenOverlay* overlay : ModalOverlays()) overlay->Release(capture.down, point, screenSize());
    return;
  }
  GameObject* target = capture.target.get();
  if (!target) return;
  PointerEvent event{id, point, delta, capture.placement, false};
  // Hit-tested at release only, since it needs a whole layout; a press or drag reports over as
  // false. Landing on a child of the target, such as a label, counts as over it.
  if (stage == kUp) event.over = IsSelfOrBelow(HitTest(point), target);
  for (PointerHandler* handler : EnabledOf<PointerHandler>(*target)) {
    if (stage == kDown) handler->OnPointerDown(event);
    if (stage == kDrag) handler->OnPointerDrag(event);
    if (stage == kUp) handler->OnPointerUp(event);
  }
  if (stage != kUp || !event.over || !target->activeInHierarchy()) return;
  // OnTap may destroy the object, and the remaining handler pointers would then dangle.
  const Ptr<GameObject> alive = target;
  for (TapHandler* handler : EnabledOf<TapHandler>(*target)) {
    handler->OnTap();
    if (!alive) break;
  }
}

bool UiSystem::TapElement(const std::string& path) {
  if (!ModalOverlays().empty() || path.empty()) return false;
  world_.Get<InputSystem>().NoteDeviceUsed(InputDevice::Screen);
  // "Canvas/Shop/Buy" splits into "Canvas" and "Shop/Buy". Without a slash the whole path is the
  // root's name and the rest is empty.
  const std::string rootName = path.substr(0, path.find('/'));
  const std::string rest = rootName.size() < path.size() ? path.substr(rootName.size() + 1) : std::string();
  GameObject* found = nullptr;
  // Root objects may share a name, so the search goes on until one leads to an active object.
  for (const auto& o : world_.objects()) {
    if (o->ParentObject() || o->name != rootName || o->IsDestroyQueued()) continue;
    Transform* t = rest.empty() ? &o->transform() : o->transform().Find(rest);
    if (t && t->gameObject().activeInHierarchy()) {
      found = &t->gameObject();
      break;
    }
  }
  if (!found) return false;
  const auto placement = PlacementOf(*found);
  if (!placement) return false;
  const UiRect shown = Normalised(placement->screen());
  // Aims at the centre of the visible part: on a 1920 wide screen an element spanning 1800..2000
  // is tapped at x 1860, not 1900. With nothing visible the clipped size is zero or negative and
  // the tap is refused.
  const UiRect onScreen{glm::max(shown.min, glm::vec2(0.0f)), glm::min(shown.max, screenSize())};
  if (onScreen.size().x <= 0 || onScreen.size().y <= 0) return false;
  const glm::vec2 point = onScreen.center();
  // The finger must land on the element, on something inside it, or on what holds it
  // (a label that lets fingers through to its button); anything else covers it.
  GameObject* hit = HitTest(point);
  if (!IsSelfOrBelow(hit, found) && !IsSelfOrBelow(found, hit)) return false;
  // Counts down from -1000, clear of the mouse's -1, so each scripted tap has its own capture.
  const std::int64_t id = nextScriptedPointer_--;
  PointerDown(id, point);
  scriptedReleases_.push_back({id, point});
  return true;
}

void UiSystem::EndFrame() {
  // Taken out first because a release may run a handler that taps again; that tap's release then
  // waits for the next EndFrame.
  const std::vector<ScriptedRelease> releases = std::move(scriptedReleases_);
  scriptedReleases_.clear();
  for (const ScriptedRelease& r : releases) PointerUp(r.id, r.point);
  // Goes over a copy, so a pad removed or added meanwhile does not upset the loop.
  for (TouchPad* pad : std::vector<TouchPad*>(pads_)) pad->EndFrame();
}

glm::vec3 UiSystem::WorldToScreenPoint(const Camera& camera, const glm::vec3& worldPoint) const {
  const glm::vec3 viewport = camera.WorldToViewportPoint(worldPoint);
  const glm::vec2 screen = screenSize();
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.z};
}

// A camera whose object belongs to no world falls back to the current one.
glm::vec3 WorldToScreenPoint(const Camera& camera, const glm::vec3& worldPoint) {
  World* world = camera.gameObject().world();
  if (!world) world = World::Current();
  return world->Get<UiSystem>().WorldToScreenPoint(camera, worldPoint);
}

}  // namespace engine
