#include "engine/window/Display.h"

#include <cstdlib>

#include <SDL.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PadAxes.h"
#include "engine/input/SdlKeyboard.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlObjects.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/OverlayRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/SdlGamepads.h"
#include "engine/window/Window.h"

namespace {

// A browser makes its touch screen known to SDL only with the first touch; the page knows before.
bool HasTouchScreen() {
#if defined(__EMSCRIPTEN__)
  return EM_ASM_INT({ return navigator.maxTouchPoints > 0 || 'ontouchstart' in window; }) != 0;
#else
  return SDL_GetNumTouchDevices() > 0;
#endif
}

}  // namespace

namespace engine {
namespace {

std::optional<PauseMenu::Key> MenuKey(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_ESCAPE:
      return PauseMenu::Key::Toggle;
    case SDL_SCANCODE_UP:
      return PauseMenu::Key::Up;
    case SDL_SCANCODE_DOWN:
      return PauseMenu::Key::Down;
    case SDL_SCANCODE_LEFT:
      return PauseMenu::Key::Left;
    case SDL_SCANCODE_RIGHT:
      return PauseMenu::Key::Right;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      return PauseMenu::Key::Confirm;
    default:
      return std::nullopt;
  }
}

// A pad button pressed or a stick pushed well past drift: the player is on the pad.
bool IsPadUse(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERBUTTONDOWN) return true;
  // A stick axis runs to about 32767 either way, so 16000 is a push of nearly half.
  return event.type == SDL_CONTROLLERAXISMOTION && std::abs(static_cast<int>(event.caxis.value)) > 16000;
}

PauseMenu::Key MenuKey(SdlGamepads::MenuButton button) {
  switch (button) {
    case SdlGamepads::MenuButton::Start:
      return PauseMenu::Key::Toggle;
    case SdlGamepads::MenuButton::Up:
      return PauseMenu::Key::Up;
    case SdlGamepads::MenuButton::Down:
      return PauseMenu::Key::Down;
    case SdlGamepads::MenuButton::Left:
      return PauseMenu::Key::Left;
    case SdlGamepads::MenuButton::Right:
      return PauseMenu::Key::Right;
    case SdlGamepads::MenuButton::Confirm:
      break;
  }
  return PauseMenu::Key::Confirm;
}

constexpr const char* kLookX = "Mouse X";
constexpr const char* kLookY = "Mouse Y";
// Look-axis units per pixel dragged.
constexpr float kDragScale = 0.1f;

}  // namespace

struct Display::Gpu {
  Gpu(bool floorShading_, const std::string& font)
      : floorShading(floorShading_),
        scene(floorShading ? SceneRenderer::Shading::Floor : SceneRenderer::Shading::Lit),
        ui([this](int width, int height,
                  const std::vector<std::uint8_t>& rgba) { return overlay.CreateTexture(width, height, rgba); },
           font) {}
  bool floorShading;
  SceneRenderer scene;
  OverlayRenderer overlay;
  UiPainter ui;
  DrawList list;
  OverlayBatch batch;
};

Display::Display(World& world, const DisplayOptions& options, PauseMenu& menu) : world_(world), menu_(menu) {
  Window::ChooseVideoDriver(options.visible);
  WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.visible = options.visible;
  windowOptions.title = options.title;
  windowOptions.icon = options.icon;
  windowOptions.remember = options.visible;
  window_ = std::make_unique<Window>(windowOptions);
  gpu_ = std::make_unique<Gpu>(options.floorShading, options.font);
  // Only a window the player sees takes input: a hidden one (headless screenshots) must
  // not let a pad plugged into the machine change a reproducible run.
  if (options.visible) {
    VirtualControls& controls = world_.Get<InputSystem>().controls();
    gamepads_ = std::make_unique<SdlGamepads>(controls, world_.Get<InputSystem>().keyBindings(), PadAxes::GameTable());
    controls.RegisterAxis(kLookX);
    controls.RegisterAxis(kLookY);
    // A desktop without a touch screen is played with keys: the on-screen controls wait
    // for the first touch or click.
    if (!HasTouchScreen()) world_.Get<InputSystem>().NoteDeviceUsed(InputDevice::Keyboard);
  }
  // Headless screenshots cull for the picture's shape from the first frame.
  const glm::ivec2 size = options.visible ? window_->drawableSize() : glm::ivec2(options.width, options.height);
  world_.Get<RenderWorld>().SetViewportSize(size.x, size.y);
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

void Display::SetLook(float mouseSensitivity, bool invert) {
  lookSensitivity_ = mouseSensitivity;
  invertLook_ = invert;
  if (gamepads_) gamepads_->SetInvertLook(invert);
}

bool Display::inBackground() const { return window_->inBackground(); }

bool Display::PumpEvents() {
  const bool wasInBackground = window_->inBackground();
  window_->PollEvents([this](const SDL_Event& event) {
    if (gamepads_ && IsPadUse(event)) world_.Get<InputSystem>().NoteDeviceUsed(InputDevice::Gamepad);
    if (const auto button = gamepads_ ? gamepads_->HandleEvent(event) : std::nullopt) {
      menu_.Press(MenuKey(*button));
      return;
    }
    switch (event.type) {
      case SDL_KEYDOWN:
        if (menu_.waitingForKey()) {
          if (!event.key.repeat) menu_.TakeKey(KeyFromSdlScancode(event.key.keysym.scancode));
          return;
        }
        if (!event.key.repeat) {
          if (const auto key = MenuKey(event.key.keysym.scancode); key && menu_.Press(*key)) return;
        }
        if (menu_.isOpen()) return;  // releases still go through, or keys held when it opened would stick
        break;
      case SDL_MOUSEMOTION:
        mouse_ = ToPixels(event.motion.x, event.motion.y);
        if ((event.motion.state & SDL_BUTTON_RMASK) && !menu_.isOpen())
          drag_ += glm::vec2(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
        break;
      case SDL_MOUSEBUTTONDOWN:
        mouse_ = ToPixels(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) {
          const glm::ivec2 size = window_->drawableSize();
          if (menu_.Click(mouse_, size.x, size.y)) return;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        mouse_ = ToPixels(event.button.x, event.button.y);
        break;
      default:
        break;
    }
    if (gamepads_) FeedPointer(event);
    world_.Get<InputSystem>().HandleSdlEvent(&event);
  });
  if (window_->inBackground() && !wasInBackground && !menu_.isOpen()) menu_.Open();
  if (gamepads_) {
    gamepads_->Feed(menu_.isOpen());
    FeedPointerDrag();
  }
  const glm::ivec2 size = window_->drawableSize();
  world_.Get<RenderWorld>().SetViewportSize(size.x, size.y);
  return !window_->closeRequested();
}

// With an 800x600 window on a 1600x1200 drawable, x 400 becomes 800. The result still counts from
// the top left. The floor of 1 avoids dividing by zero.
glm::vec2 Display::ToPixels(int x, int y) const {
  // Window coordinates differ from the drawable's pixels on high-density screens.
  int windowWidth = 1, windowHeight = 1;
  window_->GetSize(windowWidth, windowHeight);
  const glm::vec2 drawable(window_->drawableSize());
  return {static_cast<float>(x) * drawable.x / static_cast<float>(std::max(windowWidth, 1)),
          static_cast<float>(y) * drawable.y / static_cast<float>(std::max(windowHeight, 1))};
}

void Display::FeedPointer(const SDL_Event& event) {
  UiSystem& ui = world_.Get<UiSystem>();
  const glm::vec2 drawable(window_->drawableSize());
  const float width = drawable.x;
  const float height = drawable.y;
  // The interface counts from the bottom left; the menu (and mouse_) from the top left.
  const glm::vec2 mouse(mouse_.x, height - mouse_.y);
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Fingers come as finger events; SDL's mouse copies of them would press twice.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        ui.PointerDown(UiSystem::kMousePointer, mouse);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && !menu_.isOpen()) ui.PointerMove(UiSystem::kMousePointer, mouse);
      break;
    case SDL_MOUSEBUTTONUP:
      // Releases reach the interface even with the menu open, so no stick stays pushed.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        ui.PointerUp(UiSystem::kMousePointer, mouse);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const glm::vec2 point(event.tfinger.x * width, (1.0f - event.tfinger.y) * height);
      const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERUP)
        ui.PointerUp(finger, point);
      else if (menu_.isOpen())
        break;
      else if (event.type == SDL_FINGERDOWN)
        ui.PointerDown(finger, point);
      else
        ui.PointerMove(finger, point);
      break;
    }
    default:
      break;
  }
}

void Display::FeedPointerDrag() {
  const bool dragging = drag_ != glm::vec2(0.0f);
  if (!dragging && !dragFed_) return;  // nothing to say, and nothing to take back
  VirtualControls& controls = world_.Get<InputSystem>().controls();
  // Screen y grows downwards; dragging up is a positive look (unless the player inverted it).
  const float scale = kDragScale * lookSensitivity_;
  controls.SetAxisValue(kLookX, drag_.x * scale);
  controls.SetAxisValue(kLookY, (invertLook_ ? drag_.y : -drag_.y) * scale);
  dragFed_ = dragging;
  drag_ = glm::vec2(0.0f);
}

void Display::DrawFrame(int width, int height) {
  RenderWorld& renderWorld = world_.Get<RenderWorld>();
  renderWorld.SetViewportSize(width, height);
  BuildDrawList(renderWorld, world_.Get<RenderSettings>(), gpu_->list);
  gpu_->scene.Draw(gpu_->list, width, height);
  if (gpu_->floorShading) return;
  gpu_->batch.Clear();
  gpu_->ui.Paint(world_, gpu_->batch);
  menu_.Draw(gpu_->batch, gpu_->ui.regularFont(), width, height, mouse_);
  gpu_->overlay.Draw(gpu_->batch, width, height);
}

void Display::ShowLastAndDraw() {
  if (framesDrawn_ > 1) window_->Present();
  OffscreenTarget::BindWindow();
  const glm::ivec2 size = window_->drawableSize();
  DrawFrame(size.x, size.y);
  glFlush();
  if (++framesDrawn_ == 1) window_->Present();
}

// Failures, exceptions included, are logged and give false. The viewport stays at the picture's
// size until the next PumpEvents or DrawFrame sets it again.
bool Display::SaveScreenshot(const std::string& path, int width, int height) {
  try {
    OffscreenTarget target(width, height);
    RenderWorld& renderWorld = world_.Get<RenderWorld>();
    renderWorld.SetViewportSize(width, height);
    renderWorld.UpdateVisibility();  // the picture may be shaped unlike the window
    target.Bind();
    DrawFrame(width, height);
    // Must come before BindWindow, while the target is still the one bound.
    const auto pixels = target.ReadPixels();
    OffscreenTarget::BindWindow();
    if (!WriteImage(path, width, height, pixels)) {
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
