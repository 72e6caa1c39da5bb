#include "engine/window/Display.h"

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlKeyboard.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/OverlayRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SceneRenderer.h"
#include "engine/window/SdlGamepads.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

std::optional<PauseMenu::Key> MenuKey(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_ESCAPE: return PauseMenu::Key::Toggle;
    case SDL_SCANCODE_UP: return PauseMenu::Key::Up;
    case SDL_SCANCODE_DOWN: return PauseMenu::Key::Down;
    case SDL_SCANCODE_LEFT: return PauseMenu::Key::Left;
    case SDL_SCANCODE_RIGHT: return PauseMenu::Key::Right;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE: return PauseMenu::Key::Confirm;
    default: return std::nullopt;
  }
}

PauseMenu::Key MenuKey(SdlGamepads::MenuButton button) {
  switch (button) {
    case SdlGamepads::MenuButton::Start: return PauseMenu::Key::Toggle;
    case SdlGamepads::MenuButton::Up: return PauseMenu::Key::Up;
    case SdlGamepads::MenuButton::Down: return PauseMenu::Key::Down;
    case SdlGamepads::MenuButton::Left: return PauseMenu::Key::Left;
    case SdlGamepads::MenuButton::Right: return PauseMenu::Key::Right;
    case SdlGamepads::MenuButton::Confirm: break;
  }
  return PauseMenu::Key::Confirm;
}

constexpr const char* kLookX = "Mouse X";
constexpr const char* kLookY = "Mouse Y";
// Look-axis units per pixel dragged.
constexpr float kDragScale = 0.1f;

}  // namespace

struct Display::Gpu {
  SceneRenderer scene;
  OverlayRenderer overlay;
  std::unique_ptr<Font> font = Font::Load(Font::DefaultPath());
  OverlayTexture fontTexture = font ? overlay.CreateTexture(font->atlasWidth(), font->atlasHeight(), font->atlasPixels()) : 0;
  DrawList list;
  OverlayBatch batch;
};

Display::Display(World& world, const DisplayOptions& options, PauseMenu::Actions menuActions, float volume)
    : world_(world), menu_(std::move(menuActions), volume) {
  Window::PreferOffscreenWithoutDisplay();
  WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.visible = options.visible;
  windowOptions.remember = options.visible;
  window_ = std::make_unique<Window>(windowOptions);
  gpu_ = std::make_unique<Gpu>();
  // Only a window the player sees takes input: a hidden one (headless screenshots) must
  // not let a pad plugged into the machine change a reproducible run.
  if (options.visible) {
    VirtualControls& controls = world_.Get<InputSystem>().controls();
    gamepads_ = std::make_unique<SdlGamepads>(controls);
    controls.RegisterAxis(kLookX);
    controls.RegisterAxis(kLookY);
  }
  // Headless screenshots cull for the picture's shape from the first frame.
  if (options.visible)
    world_.Get<RenderWorld>().SetViewportSize(window_->drawableWidth(), window_->drawableHeight());
  else
    world_.Get<RenderWorld>().SetViewportSize(options.width, options.height);
}

Display::~Display() {
  if (gamepads_) {
    VirtualControls& controls = world_.Get<InputSystem>().controls();
    controls.UnregisterAxis(kLookX);
    controls.UnregisterAxis(kLookY);
    gamepads_.reset();
  }
  gpu_.reset();  // GL objects go while their context is still there
  window_.reset();
}

bool Display::PumpEvents() {
  window_->PollEvents([this](const SDL_Event& event) {
    if (const auto button = gamepads_ ? gamepads_->HandleEvent(event) : std::nullopt) {
      menu_.Press(MenuKey(*button));
      return;
    }
    switch (event.type) {
      case SDL_KEYDOWN:
        if (!event.key.repeat) {
          if (const auto key = MenuKey(event.key.keysym.scancode); key && menu_.Press(*key)) return;
        }
        if (menu_.isOpen()) return;  // releases still go through, or keys held when it opened would stick
        break;
      case SDL_MOUSEMOTION: {
        int windowWidth = 1, windowHeight = 1;
        SDL_GetWindowSize(SDL_GetWindowFromID(event.motion.windowID), &windowWidth, &windowHeight);
        mouse_ = {static_cast<float>(event.motion.x) * window_->drawableWidth() / std::max(windowWidth, 1),
                  static_cast<float>(event.motion.y) * window_->drawableHeight() / std::max(windowHeight, 1)};
        if ((event.motion.state & SDL_BUTTON_RMASK) && !menu_.isOpen())
          drag_ += glm::vec2(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && menu_.Click(mouse_, window_->drawableWidth(), window_->drawableHeight()))
          return;
        break;
      default: break;
    }
    FeedSdlKeyboardEvent(event);
  });
  if (gamepads_) {
    gamepads_->Feed(menu_.isOpen());
    FeedPointerDrag();
  }
  world_.Get<RenderWorld>().SetViewportSize(window_->drawableWidth(), window_->drawableHeight());
  return !window_->closeRequested();
}

void Display::FeedPointerDrag() {
  const bool dragging = drag_ != glm::vec2(0.0f);
  if (!dragging && !dragFed_) return;  // nothing to say, and nothing to take back
  VirtualControls& controls = world_.Get<InputSystem>().controls();
  // Screen y grows downwards; dragging up is a positive look.
  controls.SetAxisValue(kLookX, drag_.x * kDragScale);
  controls.SetAxisValue(kLookY, -drag_.y * kDragScale);
  dragFed_ = dragging;
  drag_ = glm::vec2(0.0f);
}

void Display::DrawFrame(int width, int height) {
  RenderWorld& renderWorld = world_.Get<RenderWorld>();
  renderWorld.SetViewportSize(width, height);
  BuildDrawList(renderWorld, world_.Get<RenderSettings>(), gpu_->list);
  gpu_->scene.Draw(gpu_->list, width, height);
  gpu_->batch.Clear();
  menu_.Draw(gpu_->batch, gpu_->font.get(), gpu_->fontTexture, width, height, mouse_);
  gpu_->overlay.Draw(gpu_->batch, width, height);
}

void Display::Render() {
  OffscreenTarget::BindWindow();
  DrawFrame(window_->drawableWidth(), window_->drawableHeight());
}

void Display::Present() { window_->Present(); }

bool Display::SaveScreenshot(const std::string& path, int width, int height) {
  try {
    OffscreenTarget target(width, height);
    RenderWorld& renderWorld = world_.Get<RenderWorld>();
    renderWorld.SetViewportSize(width, height);
    renderWorld.UpdateVisibility();  // the picture may be shaped unlike the window
    target.Bind();
    DrawFrame(width, height);
    const auto pixels = target.ReadPixels();
    OffscreenTarget::BindWindow();
    if (!WritePng(path, width, height, pixels)) {
      Log::Error("screenshot: cannot write " + path);
      return false;
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("screenshot: ") + e.what());
    return false;
  }
  Log::Info("screenshot: " + path + " (" + std::to_string(width) + "x" + std::to_string(height) + ")");
  return true;
}

}  // namespace engine
