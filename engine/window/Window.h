#pragma once
// The game's window with its GL 3.3 core context, through SDL. Resizable, synced to the
// display, F11 toggles fullscreen; the size and fullscreen state are kept in the stored
// settings between runs. A hidden window serves headless screenshots. The window knows
// when the player has turned away from it: from losing the keyboard focus, being minimised
// or hidden, until it has the focus again.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;
struct SDL_Window;

namespace engine {

// A window the player is to see, but no display to show it on (DISPLAY names one that
// cannot be opened): the game stops instead of running where nobody sees it.
struct DisplayUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;  // the game's name, as the project gives it
  std::string icon;   // a PNG the window manager shows for the window; none when empty
  int width = 1280;
  int height = 720;
  bool visible = true;
  bool remember = true;  // start at the stored size and store it again on close
};

class Window {
 public:
  // Throws DisplayUnavailable when a visible window has no display, std::runtime_error
  // when the window or its context cannot be made.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Without a display, SDL's offscreen driver (Mesa EGL) still gives a GL context for a
  // hidden window. A visible one on X alone is made by the X driver only, so that a
  // display that cannot be opened fails in one line instead of trying the others.
  // SDL_VIDEODRIVER, when set, is left to choose.
  static void ChooseVideoDriver(bool visible);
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
  void ShowIcon(const std::string& pngPath);  // a picture that cannot be read is warned about
  void NoteFocus(std::uint8_t windowEvent);   // an SDL_WINDOWEVENT_* kind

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
