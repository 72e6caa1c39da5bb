#pragma once
// A world with one canvas on a 1920x1080 screen (one canvas unit per pixel), and
// helpers that hang elements under it.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

struct Box {
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f}, size{100.0f};
};

class UiWorld {
 public:
  explicit UiWorld(glm::ivec2 screen = {1920, 1080}) {
    world.Get<engine::RenderWorld>().SetViewportSize(screen.x, screen.y);
    canvasObject = world.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }

  engine::GameObject* Element(const std::string& name, engine::GameObject* parent, const Box& box) {
    engine::GameObject* o = world.CreateObject(name, &(parent ? parent : canvasObject)->transform());
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchorMin = box.anchorMin;
    rect->anchorMax = box.anchorMax;
    rect->pivot = box.pivot;
    rect->anchoredPosition = box.position;
    rect->sizeDelta = box.size;
    return o;
  }
  // An element with a plain image, which catches pointers.
  engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, const Box& box) {
    engine::GameObject* o = Element(name, parent, box);
    o->AddComponent<engine::Image>();
    return o;
  }
  // Centred at a canvas point (x, y) with the given size.
  static Box At(glm::vec2 center, glm::vec2 size) {
    return {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.5f), center, size};
  }

  engine::UiSystem& ui() { return world.Get<engine::UiSystem>(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
  }

  engine::World world;
  engine::GameObject* canvasObject;
  engine::Canvas* canvas;
};

}  // namespace uitest
