#pragma once
// What the player sees: the window, the scene renderer, the 2D overlay with the pause
// menu, and screenshots. The application owns one when it runs with a window or takes
// a screenshot; headless runs have none and need no GL.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/window/PauseMenu.h"

union SDL_Event;

namespace engine {

class World;

struct DisplayOptions {
  bool visible = true;  // false: a hidden window, for screenshots
  int width = 1280;
  int height = 720;
  std::string title;          // the window's
  std::string icon;           // the window's icon, a PNG file
  std::string font;           // the interface's font family; empty: the platform's default
  bool floorShading = false;  // the scene in one flat colour and no interface: the cheapest frame of this content
};

class Display {
 public:
  // The menu is the application's (a headless run has one too); the display shows it and feeds it.
  Display(World& world, const DisplayOptions& options, PauseMenu& menu);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The window's events: F11, Escape and the pause menu are handled here, keys go on
  // to the game's input and the mouse and fingers to the interface while the menu is
  // closed, game controllers are read, and a drag
  // with the right mouse button feeds the look axes "Mouse X" / "Mouse Y" (what the
  // free-look camera reads). False once the window was closed.
  bool PumpEvents();
  // The menu is open: the game waits. The window going to the background (focus lost,
  // minimised) opens it, so the game waits there until the player chooses to go on.
  bool paused() const { return menu_.isOpen(); }
  // How far the look axes go per pixel dragged (1: as designed), and whether dragging up,
  // or pushing a pad's right stick up, looks down.
  void SetLook(float mouseSensitivity, bool invert);
  bool inBackground() const;

  // Shows the frame drawn by the call before, then draws the world as its last step left
  // it, and the menu over it, and hands that frame to the driver at once. Called after
  // each step, so a frame is shown one step after it was drawn: a software rasteriser's
  // threads draw it while the main thread steps the game, instead of the two taking
  // turns. The first frame is shown as soon as it is drawn (the second call then shows
  // nothing), so the window shows the game without waiting for a second step.
  void ShowLastAndDraw();
  // Renders the world at exactly width x height and writes a PNG; false (logged) on failure.
  bool SaveScreenshot(const std::string& path, int width, int height);

 private:
  struct Gpu;
  void DrawFrame(int width, int height);

  // Mouse and fingers to the interface's on-screen controls (SDL_Event is SDL's).
  void FeedPointer(const SDL_Event& event);
  // A point in window coordinates, in the drawable's pixels from the top left.
  glm::vec2 ToPixels(int x, int y) const;
  void FeedPointerDrag();

  World& world_;
  PauseMenu& menu_;
  std::unique_ptr<class Window> window_;
  std::unique_ptr<Gpu> gpu_;
  std::unique_ptr<class SdlGamepads> gamepads_;
  glm::vec2 mouse_{-1.0f};
  glm::vec2 drag_{0.0f};  // right-button drag this frame, in pixels
  bool dragFed_ = false;
  float lookSensitivity_ = 1.0f;
  bool invertLook_ = false;
  long long framesDrawn_ = 0;
};

}  // namespace engine
