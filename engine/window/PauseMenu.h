#pragma once
// The menu Escape (or a pad's Start) opens over the game: resume, restart the scene,
// the sounds' volume, the music's volume, the controls of each device, quit. It knows nothing of the window: the display
// feeds it clicks and keys, and it lays itself out and draws into an OverlayBatch for a
// view of the size given (pixels, origin top left).
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/OverlayBatch.h"

namespace engine {

class Font;

class PauseMenu {
 public:
  struct Actions {
    std::function<void()> restartScene;
    std::function<void()> quit;
    std::function<void(float)> setVolume;       // 0..1
    std::function<void(float)> setMusicVolume;  // 0..1
  };
  // None: a label. Controls opens the page listing each device's controls, Back leaves it.
  enum class Command { None, Resume, Restart, VolumeDown, VolumeUp, MusicDown, MusicUp, Controls, Back, Quit };
  // Toggle: opens and closes the menu (on the controls page: back to the menu).
  enum class Key { Toggle, Up, Down, Left, Right, Confirm };
  enum class Page { Main, Controls };
  struct Item {
    PixelRect rect;
    std::string label;
    Command command;
    float textHeight;
    int row = -1;  // the keyboard's row it belongs to, if any
  };
  struct ControlLine {
    const char* input;
    const char* action;
  };
  struct DeviceControls {
    const char* device;
    std::vector<ControlLine> lines;
  };
  static const std::vector<DeviceControls>& DeviceControlList();

  PauseMenu(Actions actions, float volume, float musicVolume = 1.0f);

  bool isOpen() const { return open_; }
  Page page() const { return page_; }
  void Open();
  void Close() { open_ = false; }
  float volume() const { return volume_; }
  float musicVolume() const { return musicVolume_; }

  // What the current page shows, in drawing order.
  std::vector<Item> Layout(int viewWidth, int viewHeight) const;
  // The card the page sits on: round all its items with a margin, inside the view, so
  // that the game's interface behind does not read through the page.
  PixelRect Card(int viewWidth, int viewHeight) const;
  // A click at this point of the view; true if the menu took it (it takes all while open).
  bool Click(glm::vec2 point, int viewWidth, int viewHeight);
  // Toggle opens and closes; the others act only while open. True if the menu took the key.
  bool Press(Key key);
  void Run(Command command);

  // font may be null: the menu then draws without labels.
  void Draw(OverlayBatch& batch, const Font* font, int viewWidth, int viewHeight, glm::vec2 mouse) const;

 private:
  static constexpr float kVolumeStep = 0.1f;
  // A volume one step up or down, on the tenths, within 0..1.
  static float Stepped(float volume, bool up);

  std::vector<Item> MainLayout(int viewWidth, int viewHeight) const;
  std::vector<Item> ControlsLayout(int viewWidth, int viewHeight) const;

  Actions actions_;
  float volume_;
  float musicVolume_;
  bool open_ = false;
  Page page_ = Page::Main;
  int selected_ = 0;  // row of the main page the keyboard is on
};

}  // namespace engine
