#pragma once
// The game's window with its GL 3.3 core context, through SDL. Resizable, synced to the
// display, F11 toggles fullscreen; the size and fullscreen state are kept in the stored
// settings between runs. A hidden window serves headless screenshots. The window knows
// when the player has turned away from it: from losing the keyboard focus, being minimised
// or hidden, until it has the focus again.
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Town Cat";
  int width = 1280;
  int height = 720;
  bool visible = true;
  bool remember = true;  // start at the stored size and store it again on close
};

class Window {
 public:
  explicit Window(const WindowOptions& options);  // throws std::runtime_error
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Without a display, SDL's offscreen driver (Mesa EGL) still gives a GL context.
  static void PreferOffscreenWithoutDisplay();
  static bool DisplayAvailable();

  // Takes care of closing, resizing and F11, then hands every event to handler.
  void PollEvents(const std::function<void(const SDL_Event&)>& handler);
  bool closeRequested() const { return closeRequested_; }
  // The player is elsewhere: the window lost the focus or was minimised, and has not got it
  // back. A fresh window counts as in front.
  bool inBackground() const { return inBackground_; }

  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);
  // The size in window coordinates (what mouse events use), and in pixels.
  void GetSize(int& width, int& height) const;
  glm::ivec2 drawableSize() const;
  // Shows the frame drawn; waits for the display when vsync is on.
  void Present();

 private:
  void Remember() const;
  void NoteFocus(std::uint8_t windowEvent);  // an SDL_WINDOWEVENT_* kind

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool closeRequested_ = false;
  bool inBackground_ = false;
  int windowedWidth_;
  int windowedHeight_;
};

}  // namespace engine
