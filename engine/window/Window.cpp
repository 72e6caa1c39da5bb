/*
 * Opens an SDL window with an OpenGL context, pumps its events and carries its size and fullscreen
 * state between runs through Settings. ChooseVideoDriver only sets a hint, so it has to run before
 * the first window starts SDL video. The constructor restores the stored state, starts video, sets
 * the GL attributes and then makes the window and its context, in that order. PollEvents keeps the
 * windowed size and the focus and close flags current, and Remember stores the size and fullscreen
 * state after a switch and on destruction.
 */
#include "engine/window/Window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <stb_image.h>

#include "engine/platform/Log.h"
#include "engine/platform/Quoted.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr const char* kWidthKey = "Window.Width";
constexpr const char* kHeightKey = "Window.Height";
constexpr const char* kFullscreenKey = "Window.Fullscreen";
// These limits apply to the size only when options.remember is set; otherwise the options' size is
// used as given.
constexpr int kMinimumSize = 160;
constexpr int kMaximumSize = 16384;
#if defined(__EMSCRIPTEN__)
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif

[[noreturn]] void Fail(const std::string& what) {
  const std::string message = what + ": " + SDL_GetError();
  throw std::runtime_error(message);
}

[[noreturn]] void FailWithoutDisplay(const std::string& why) {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A non-empty WAYLAND_DISPLAY is named ahead of DISPLAY; with neither set, the message quotes an
  // empty name.
  const std::string display = wayland && *wayland ? std::string(wayland) : x ? std::string(x) : std::string();
  throw DisplayUnavailable("cannot open the display " + Quoted(display) + " (" + why + ")");
}

// SDL video and the GL driver stay up from the first window to the end of the process:
// Mesa keeps global state that unloading its driver would strand, and later windows (the
// screenshot's, the next test's) reuse the loaded driver. A failure here shows up, with
// its reason, when the window itself is made.
void KeepGlDriverLoaded() {
  // A static's initialiser runs once, so this start of SDL video has no matching quit. SDL counts
  // its users, and this extra one keeps video up when a Window gives back its own.
  [[maybe_unused]] static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

bool Window::DisplayAvailable() {
  if (kInBrowser) return true;  // the page's canvas
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

void Window::ChooseVideoDriver(bool visible) {
  if (kInBrowser) return;  // SDL has the one
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // With no display the offscreen driver is asked for even if the window is to be visible; the
  // constructor then turns that case into DisplayUnavailable. With only DISPLAY set, a visible
  // window gets x11, while a hidden one leaves the choice to SDL.
  if (!DisplayAvailable())
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  else if (visible && !(wayland && *wayland))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

Window::Window(const WindowOptions& options)
    : options_(options), windowedWidth_(options.width), windowedHeight_(options.height) {
  if (options_.remember) {
    // The options' size is the fallback. A stored size of 100 by 20000 would open as 160 by 16384.
    windowedWidth_ = std::clamp(Settings::GetInt(kWidthKey, windowedWidth_), kMinimumSize, kMaximumSize);
    windowedHeight_ = std::clamp(Settings::GetInt(kHeightKey, windowedHeight_), kMinimumSize, kMaximumSize);
    fullscreen_ = Settings::GetInt(kFullscreenKey, 0) != 0;
  }
  KeepGlDriverLoaded();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (options_.visible) FailWithoutDisplay(SDL_GetError());
    Fail("cannot start SDL video");
  }
  // SDL falls back to drawing off-screen when no display opens: nobody would see the game.
  if (const std::string driver = SDL_GetCurrentVideoDriver();
      options_.visible && (driver == "offscreen" || driver == "dummy")) {
    // The destructor does not run when a constructor throws, so each failing path from here on
    // must itself give back what this window has taken so far.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    FailWithoutDisplay("only SDL's " + driver + " video driver could start");
  }
#if defined(__EMSCRIPTEN__)
  // WebGL 2
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  // SDL uses these attributes when it makes the window and the context, so all of them must be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options_.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  // A hidden window is not opened fullscreen, yet fullscreen_ keeps its stored value, so Remember
  // writes it back unchanged.
  if (fullscreen_ && options_.visible) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowedWidth_,
                             windowedHeight_, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("cannot open a window");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("cannot get an OpenGL 3.3 context");
  }
  // Adaptive sync where there is one, else plain vsync; hidden windows draw as fast as they can.
  // In a browser the page's animation frames set the pace.
  if (kInBrowser) {
  } else if (!options_.visible) {
    SDL_GL_SetSwapInterval(0);
  } else if (SDL_GL_SetSwapInterval(-1) != 0) {
    SDL_GL_SetSwapInterval(1);
  }
  if (!options_.icon.empty()) ShowIcon(options_.icon);
  const glm::ivec2 size = drawableSize();
  Log::Info(std::string("window: ") + SDL_GetCurrentVideoDriver() + " video, " + std::to_string(size.x) + "x" +
            std::to_string(size.y));
}

void Window::ShowIcon(const std::string& pngPath) {
  int width = 0, height = 0, channels = 0;
  // The 4 asks for four channels whatever the PNG holds, which the 32 bits and the width * 4 pitch
  // below rely on.
  unsigned char* rgba = stbi_load(pngPath.c_str(), &width, &height, &channels, 4);
  if (!rgba) {
    Log::Warning("window icon " + pngPath + " not shown: " + stbi_failure_reason());
    return;
  }
  if (SDL_Surface* icon =
          SDL_CreateRGBSurfaceWithFormatFrom(rgba, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
  }
  // The surface only borrowed these pixels, so they are freed after it, and also when it could not
  // be made.
  stbi_image_free(rgba);
}

Window::~Window() {
  Remember();
  // Torn down in the reverse order of making: the context needs its window, and the window needs
  // SDL video.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Remember() const {
  if (!options_.remember) return;
  Settings::SetInts(
      {{kWidthKey, windowedWidth_}, {kHeightKey, windowedHeight_}, {kFullscreenKey, fullscreen_ ? 1 : 0}});
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closeRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) NoteFocus(event.window.event);
    // While fullscreen the size reported is that of the display, so it is skipped and Remember
    // still has the last windowed size to store.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !fullscreen_) {
      windowedWidth_ = event.window.data1;
      windowedHeight_ = event.window.data2;
    }
    // Without the repeat check, holding F11 down would flip the mode over and over.
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat)
      SetFullscreen(!fullscreen_);
    handler(event);
  }
}

void Window::NoteFocus(std::uint8_t windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      inBackground_ = true;
      break;
    // Only regained focus clears the flag; being restored or shown again is not enough.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      inBackground_ = false;
      break;
    default:
      break;
  }
}

void Window::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("window: cannot change fullscreen: ") + SDL_GetError());
    return;
  }
  // Changed only after SDL has agreed, so a refused switch leaves both the flag and the stored
  // setting as they were.
  fullscreen_ = on;
  Remember();
}

void Window::GetSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // At least 1 by 1, so that a caller working out an aspect ratio does not divide by zero.
  return {std::max(w, 1), std::max(h, 1)};
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
  // A minimised window is not synced to the display: without a pause the loop would spin.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_Delay(16);
}

}  // namespace engine
