#pragma once
// The menu Escape opens over the game: resume, restart the scene, volume, quit.
// It knows nothing of the window: the display feeds it clicks and keys, and it lays
// itself out and draws into an OverlayBatch for a view of the size given.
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
    std::function<void(float)> setVolume;  // 0..1
  };
  enum class Command { None, Resume, Restart, VolumeDown, VolumeUp, Quit };  // None: a label
  enum class Key { Toggle, Up, Down, Left, Right, Confirm };
  struct Item {
    PixelRect rect;
    std::string label;
    Command command;
  };

  PauseMenu(Actions actions, float volume);

  bool isOpen() const { return open_; }
  void Open();
  void Close() { open_ = false; }
  float volume() const { return volume_; }

  std::vector<Item> Layout(int viewWidth, int viewHeight) const;
  // A click at this point of the view; true if the menu took it (it takes all while open).
  bool Click(glm::vec2 point, int viewWidth, int viewHeight);
  // Toggle opens and closes; the others act only while open. True if the menu took the key.
  bool Press(Key key);
  void Run(Command command);

  // font may be null: the menu then draws without labels.
  void Draw(OverlayBatch& batch, const Font* font, OverlayTexture fontTexture, int viewWidth, int viewHeight,
            glm::vec2 mouse) const;

 private:
  static constexpr float kVolumeStep = 0.1f;

  Actions actions_;
  float volume_;
  bool open_ = false;
  int selected_ = 0;  // index into the layout's rows, for the keyboard
};

}  // namespace engine
