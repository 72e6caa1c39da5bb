#pragma once
// The menu Escape (or a pad's Start) opens over the game: resume, restart the scene,
// the sounds' volume, the music's volume, the controls of each device, the settings,
// quit. It knows nothing of the window: the display feeds it clicks and keys, and it
// lays itself out and draws into an OverlayBatch for a view of the size given (pixels,
// origin top left). Every label is drawn at least kSmallestText pixels high.
//
// The settings page (SettingsPage.cpp): mouse sensitivity, inverted look (the mouse's and
// the pad's right stick's), hold or toggle to
// crouch, the interface's scale, the keys page, the save file's download and upload (only
// where both actions are given: the game in a browser), and "New game", which asks first
// (a page of its own) and then calls the newGame action. The keys page shows the key bindings it
// is handed: choosing a key's slot waits for the next key (Escape: keep the old one,
// Backspace: none), which is bound and stored at once; "Reset keys" brings the defaults
// back. Toggle (Escape) goes from the keys and new-game pages back to the settings page.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/ControlsHelp.h"
#include "engine/input/KeyCode.h"
#include "engine/render/OverlayBatch.h"

namespace engine {

class Font;
class KeyBindings;

class PauseMenu {
 public:
  struct Actions {
    std::function<void()> restartScene;
    std::function<void()> quit;
    std::function<void(float)> setVolume;            // 0..1
    std::function<void(float)> setMusicVolume;       // 0..1
    std::function<void(float)> setMouseSensitivity;  // kSensitivityMin..kSensitivityMax
    std::function<void(bool)> setInvertLook;         // the mouse's and the right stick's up and down
    std::function<void(float)> setInterfaceScale;    // kScaleMin..kScaleMax
    std::function<void()> newGame;                   // after the player confirmed it
    std::function<void()> downloadSave;              // hands the player the save file
    std::function<void()> uploadSave;                // lets the player choose a save file to play on
  };
  // What a player may choose on the settings page, as it stands when the menu is made.
  struct Choices {
    float mouseSensitivity = 1.0f;
    bool invertLook = false;
    float interfaceScale = 1.0f;
  };
  static constexpr float kSmallestText = 12.0f;
  static constexpr int kMostHelpLines = 12;
  static constexpr float kSensitivityMin = 0.25f, kSensitivityMax = 3.0f, kSensitivityStep = 0.25f;
  static constexpr float kScaleMin = 1.0f, kScaleMax = 2.0f, kScaleStep = 0.25f;

  // None: a label. Controls opens the page listing each device's controls, ShowDevice shows
  // the device of the item's arg there, Settings opens the settings page, Back leaves either.
  // BindKey waits for a key for the slot in the item's arg.
  enum class Command {
    None,
    Resume,
    Restart,
    VolumeDown,
    VolumeUp,
    MusicDown,
    MusicUp,
    Controls,
    Back,
    Quit,
    Settings,
    Keys,
    BindKey,
    ResetKeys,
    SensitivityDown,
    SensitivityUp,
    InvertLook,
    TogglesMode,
    ScaleDown,
    ScaleUp,
    NewGame,
    ConfirmNewGame,
    ShowDevice,
    DownloadSave,
    UploadSave
  };
  // The main page's rows the keyboard moves between; Confirm on a volume row does nothing,
  // Left and Right change the music's volume on its row and the sounds' volume anywhere else.
  static constexpr std::array<Command, 7> kRowCommands() {
    return {Command::Resume,   Command::Restart,  Command::VolumeUp, Command::MusicUp,
            Command::Controls, Command::Settings, Command::Quit};
  }
  // Toggle: opens and closes the menu (on another page: back to the menu).
  enum class Key { Toggle, Up, Down, Left, Right, Confirm };
  enum class Page { Main, Controls, Settings, Keys, NewGame };
  struct Item {
    PixelRect rect;
    std::string label;
    Command command;
    float textHeight;
    int row = -1;         // the keyboard's row it belongs to, if any
    int arg = -1;         // BindKey: action * KeyBindings::kSlots + slot; ShowDevice: the device
    bool chosen = false;  // the device shown, among the controls page's tabs
  };

  PauseMenu(Actions actions, float volume, float musicVolume = 1.0f);
  // The key bindings the settings page shows and changes (it stores them); they outlive
  // the menu. Without them the page shows no keys.
  void SetKeyBindings(KeyBindings* bindings) { bindings_ = bindings; }
  // The devices the controls page tells of (ControlsHelp::GameHelp() in the game).
  void SetControlsHelp(std::vector<DeviceHelp> help) {
    help_ = std::move(help);
    device_ = 0;
  }
  // The device the controls page shows, an index of the help's devices.
  int deviceShown() const { return device_; }
  void SetChoices(const Choices& choices) { choices_ = choices; }
  const Choices& choices() const { return choices_; }
  // Waiting for a key to bind (the display then hands every key to TakeKey).
  bool waitingForKey() const { return open_ && waitingSlot_ >= 0; }
  // The key pressed while waiting: bound (Escape keeps the old one, Backspace clears the slot).
  void TakeKey(KeyCode key);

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
  // arg: the item's (BindKey, ShowDevice).
  void Run(Command command, int arg = -1);

  // Smaller views shrink a page so that it always fits; a large one grows it a little.
  static float ScaleToFit(float neededWidth, float neededHeight, int viewWidth, int viewHeight);

  // font may be null: the menu then draws without labels.
  void Draw(OverlayBatch& batch, const Font* font, int viewWidth, int viewHeight, glm::vec2 mouse) const;

 private:
  static constexpr float kVolumeStep = 0.1f;

  // A volume one step up or down, on the tenths, within 0..1.
  static float Stepped(float volume, bool up);

  std::vector<Item> MainLayout(int viewWidth, int viewHeight) const;
  std::vector<Item> ControlsLayout(int viewWidth, int viewHeight) const;
  std::vector<Item> SettingsLayout(int viewWidth, int viewHeight) const;
  std::vector<Item> KeysLayout(int viewWidth, int viewHeight) const;
  std::vector<Item> NewGameLayout(int viewWidth, int viewHeight) const;
  // A page of rows of buttons under a title, as the main page lays them out.
  std::vector<Item> RowsLayout(const std::string& title, int rows, int viewWidth, int viewHeight) const;
  void RunSetting(Command command, int arg);
  bool PressOnSettings(Key key);
  bool PressOnControls(Key key);
  void ShowDevice(int device);
  // The rows the keyboard moves between on the page shown.
  int Rows() const;
  // The settings page's row of "New game": after the save file's rows where there are any.
  int NewGameRow() const;

  Actions actions_;
  float volume_;
  float musicVolume_;
  bool open_ = false;
  Page page_ = Page::Main;
  int selected_ = 0;  // row of the page the keyboard is on
  KeyBindings* bindings_ = nullptr;
  Choices choices_;
  int waitingSlot_ = -1;  // the BindKey arg waiting for a key
  std::vector<DeviceHelp> help_;
  int device_ = 0;  // kept from one opening to the next: a player keeps to a device
};

}  // namespace engine
