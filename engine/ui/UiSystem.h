#pragma once
// The interface of one world (world.Get<UiSystem>()): its canvases, their layout, the
// hit-testing of fingers and the mouse, and the scripted taps of input scripts.
//
// Screen positions are pixels of the drawing area from the bottom left, y up (a window
// event's y becomes height - y). The screen's size is the renderer's viewport.
//
// Pointers: PointerDown/Move/Up with an id per finger (the mouse is one more). A press
// goes to the topmost element under it whose graphic is a raycast target and is not in a
// CanvasGroup that lets fingers through; from there up the hierarchy, the first object
// with a PointerHandler or TapHandler takes the pointer until it is released. Releasing
// over that object taps it (TapHandler::OnTap), unless it is not interactable. While a
// screen overlay of the world is modal (see ScreenOverlay.h), it takes every pointer.
//
// Everything here works without a window; UiPainter draws it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class ScreenOverlay;
class TouchPad;

// One shown element after layout, in drawing order (later on top).
struct UiElement {
  GameObject* object = nullptr;
  const Canvas* canvas = nullptr;
  UiPlacement placement;
  Graphic* graphic = nullptr;  // the first enabled one on the object, if any
  float alpha = 1.0f;          // of the CanvasGroups above
  bool interactable = true;
  bool raycastable = false;  // catches pointers
};

class UiSystem final : public Subsystem {
 public:
  explicit UiSystem(World& world);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static constexpr std::int64_t kMousePointer = -1;

  glm::vec2 screenSize() const;
  // The player's interface scale (1: as designed), for every canvas (see Canvas).
  void SetInterfaceScale(float scale) { interfaceScale_ = scale; }
  float interfaceScale() const { return interfaceScale_; }

  // Every shown element of every enabled canvas, laid out for the present screen.
  std::vector<UiElement> Layout() const;
  // The placement of an object under a shown canvas (its children lay out in its local rectangle).
  std::optional<UiPlacement> PlacementOf(const GameObject& object) const;
  // The object whose graphic catches a pointer at this point, or null.
  GameObject* HitTest(glm::vec2 screenPoint) const;

  void PointerDown(std::int64_t pointerId, glm::vec2 screenPoint);
  void PointerMove(std::int64_t pointerId, glm::vec2 screenPoint);
  void PointerUp(std::int64_t pointerId, glm::vec2 screenPoint);

  // A tap, as a finger would make it, at the centre of the element at an object path
  // ("Canvas/Shop/Buy"): pressed now, released at the end of this frame. False, and no
  // tap, if there is no such object, it is not shown, or something that neither holds it nor
  // lies inside it covers its centre.
  bool TapElement(const std::string& path);

  // Where a world point appears: pixels from the bottom left, z the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(const Camera& camera, const glm::vec3& worldPoint) const;

 private:
  float interfaceScale_ = 1.0f;
  friend class Canvas;
  friend class TouchPad;
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void AddPad(TouchPad& pad) { pads_.push_back(&pad); }
  void RemovePad(TouchPad& pad);
  void EndFrame();
  std::vector<ScreenOverlay*> ModalOverlays() const;

  struct Capture {
    Ptr<GameObject> target;  // null: the pointer hit nothing, or a modal overlay
    bool onOverlay = false;
    glm::vec2 down{0.0f};
    glm::vec2 last{0.0f};
    UiPlacement placement;
  };
  void Deliver(const Capture& capture, std::int64_t id, glm::vec2 point, glm::vec2 delta, int stage);

  World& world_;
  int phaseHandler_ = 0;
  std::vector<Canvas*> canvases_;  // enabled, in the order they were enabled
  std::vector<TouchPad*> pads_;    // enabled
  std::map<std::int64_t, Capture> captures_;
  struct ScriptedRelease {
    std::int64_t id;
    glm::vec2 point;
  };
  std::vector<ScriptedRelease> scriptedReleases_;
  std::int64_t nextScriptedPointer_ = -1000;
};

// The same for the current world.
glm::vec3 WorldToScreenPoint(const Camera& camera, const glm::vec3& worldPoint);

}  // namespace engine
