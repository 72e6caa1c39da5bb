// The pause menu's settings, keys and new-game pages (see PauseMenu.h).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/input/KeyBindings.h"
#include "engine/window/MenuRows.h"
#include "engine/window/PauseMenu.h"

namespace engine {
namespace {

using Command = PauseMenu::Command;

// The settings page's rows; Left and Right change the value of a slider row. The save
// file's rows, where shown, come after the keys, then "New game" and "Back".
enum SettingsRow { kSensitivityRow, kInvertRow, kTogglesRow, kScaleRow, kKeysRow, kSaveFileRow };

// The keys page: two columns of actions, each with its two slots, over Reset and Back.
constexpr float kKeyRowHeight = 44.0f;
// These sizes are unscaled; KeysLayout multiplies them by the factor from ScaleToFit, so the page
// keeps its proportions at any view size.
constexpr float kKeyRowGap = 6.0f;
constexpr float kActionWidth = 250.0f;
constexpr float kSlotWidth = 130.0f;
constexpr float kSlotGap = 8.0f;
constexpr float kKeyColumnGap = 40.0f;
constexpr float kKeyText = 24.0f;
constexpr float kKeyTitleHeight = 64.0f;
constexpr float kKeyTitleText = 40.0f;

// The actions of the bindings that go on and off with each press, as the menu calls them
// ("Crouch"), for the row that lets the player hold them instead.
std::string TogglingActions(const KeyBindings* bindings) {
  std::string labels;
  if (bindings)
    for (const KeyAction& action : bindings->actions())
      if (action.toggles) labels += (labels.empty() ? "" : ", ") + std::string(action.label);
  // This also guards labels[0] below, which needs at least one character.
  if (labels.empty()) return "Toggles";
  // Only the first letter of the joined list is raised: "crouch" and "aim" give "Crouch, aim". The
  // cast matters because toupper is undefined for negative char values.
  labels[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(labels[0])));
  return labels;
}

// Moves by one step and snaps to a whole multiple of it, so rounding errors do not pile up over
// many presses. With a step of 0.1, 1.04 goes up to 1.14, which is 11.4 steps, rounds to 11 and
// gives 1.1. The clamp comes last, so the limits hold even if they are not multiples themselves.
// The step must not be zero.
float SteppedWithin(float value, float step, float low, float high, bool up) {
  return std::clamp(std::round((value + (up ? step : -step)) / step) * step, low, high);
}

}  // namespace

// Counts the rows a selection can rest on, which must agree with the row numbers the layouts give
// their items. PressOnSettings takes the selection modulo this count, so a page it handles must
// not yield zero.
int PauseMenu::Rows() const {
  switch (page_) {
    case Page::Main:
      return static_cast<int>(kRowCommands().size());
    case Page::Settings:
      // Row numbers start at zero: without the save file rows "New game" is row 5 and "Back" row
      // 6, making 7 rows; with them the count is 9.
      return NewGameRow() + 2;
    // Every slot of every action, then Reset keys and Back.
    case Page::Keys:
      return (bindings_ ? static_cast<int>(bindings_->size()) * KeyBindings::kSlots : 0) + 2;
    case Page::NewGame:
      return 2;
    case Page::Controls:
      return 1;
  }
  return 1;
}

int PauseMenu::NewGameRow() const {
  // Both callbacks are needed; with only one of them set, neither save file row appears.
  const bool carriesSaveFile = actions_.downloadSave && actions_.uploadSave;
  return kSaveFileRow + (carriesSaveFile ? 2 : 0);
}

std::vector<PauseMenu::Item> PauseMenu::SettingsLayout(int viewWidth, int viewHeight) const {
  const menu::RowPage page(Rows(), viewWidth, viewHeight, menu::kPanelWidth * 1.25f);
  std::vector<Item> items = {page.Title("Settings")};
  page.Slider(items, kSensitivityRow, "Mouse sensitivity " + menu::Percent(choices_.mouseSensitivity),
              Command::SensitivityDown, Command::SensitivityUp);
  items.push_back(page.Button(
      kInvertRow, choices_.invertLook ? "Invert look (mouse, stick): on" : "Invert look (mouse, stick): off",
      Command::InvertLook));
  const bool hold = bindings_ && bindings_->holdToggles();
  items.push_back(page.Button(kTogglesRow,
                              TogglingActions(bindings_) + (hold ? ": hold the key" : ": press on, press off"),
                              Command::TogglesMode));
  page.Slider(items, kScaleRow, "Interface size " + menu::Percent(choices_.interfaceScale), Command::ScaleDown,
              Command::ScaleUp);
  items.push_back(page.Button(kKeysRow, "Keys", Command::Keys));
  // A gap between the two row numbers means NewGameRow has made room for both save file rows, so
  // the condition is decided in one place.
  if (NewGameRow() > kSaveFileRow) {
    items.push_back(page.Button(kSaveFileRow, "Download the save file", Command::DownloadSave));
    items.push_back(page.Button(kSaveFileRow + 1, "Upload a save file", Command::UploadSave));
  }
  items.push_back(page.Button(NewGameRow(), "New game", Command::NewGame));
  items.push_back(page.Button(NewGameRow() + 1, "Back", Command::Back));
  return items;
}

std::vector<PauseMenu::Item> PauseMenu::KeysLayout(int viewWidth, int viewHeight) const {
  const int actions = bindings_ ? static_cast<int>(bindings_->size()) : 0;
  // Rounds up, so the first column takes the odd one: 11 actions split into 6 and 5. With no
  // actions this is zero, but then the loop that divides by it does not run.
  const int perColumn = (actions + 1) / 2;
  // The 2 stands for the slots beside each action and has to agree with KeyBindings::kSlots: 250 +
  // 2 * (130 + 8) = 526.
  const float columnWidth = kActionWidth + 2 * (kSlotWidth + kSlotGap);
  const float neededWidth = 2 * columnWidth + kKeyColumnGap + 2 * menu::kMargin;
  // The extra row in perColumn + 1 is the one for the Reset and Back buttons.
  const float neededHeight = kKeyTitleHeight + static_cast<float>(perColumn + 1) * (kKeyRowHeight + kKeyRowGap) +
                             menu::kRowGap + 2 * menu::kMargin;
  const float s = ScaleToFit(neededWidth, neededHeight, viewWidth, viewHeight);
  // The margins count towards the fit but are taken off again here, so the content is centred with
  // at least that space around it.
  const float left = (static_cast<float>(viewWidth) - (neededWidth - 2 * menu::kMargin) * s) * 0.5f;
  const float top = (static_cast<float>(viewHeight) - (neededHeight - 2 * menu::kMargin) * s) * 0.5f;
  const float row = kKeyRowHeight * s, step = (kKeyRowHeight + kKeyRowGap) * s, text = kKeyText * s;

  std::vector<Item> items = {{{left, top, (neededWidth - 2 * menu::kMargin) * s, kKeyTitleHeight * s},
                              "Keys",
                              Command::None,
                              kKeyTitleText * s}};
  const float rowsTop = top + kKeyTitleHeight * s;
  for (int a = 0; a < actions; ++a) {
    const auto action = static_cast<std::size_t>(a);
    // The quotient picks the column and the remainder the line within it, so the actions run down
    // the first column before the second begins.
    const float x = left + static_cast<float>(a / perColumn) * (columnWidth + kKeyColumnGap) * s;
    const float y = rowsTop + static_cast<float>(a % perColumn) * step;
    items.push_back({{x, y, kActionWidth * s, row}, bindings_->actions()[action].label, Command::None, text});
    for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
      // One number names both the action and the slot, and serves as the item's row as well as its
      // argument. With two slots, the second slot of action 3 is 3 * 2 + 1 = 7, which TakeKey
      // splits back into 3 and 1.
      const int arg = a * KeyBindings::kSlots + slot;
      const KeyCode key = bindings_->Key(action, slot);
      const std::string label = waitingSlot_ == arg    ? "press a key"
                                : key == KeyCode::None ? "-"
                                                       : std::string(KeyName(key));
      const float slotX = x + (kActionWidth + kSlotGap + static_cast<float>(slot) * (kSlotWidth + kSlotGap)) * s;
      items.push_back({{slotX, y, kSlotWidth * s, row}, label, Command::BindKey, text, arg, arg});
    }
  }
  const float bottom = rowsTop + static_cast<float>(perColumn) * step + menu::kRowGap * s;
  const float buttonWidth = columnWidth * 0.6f * s;
  const float centre = static_cast<float>(viewWidth) * 0.5f;
  // Continues the numbering after the last slot: 10 actions with two slots use rows 0 to 19, Reset
  // gets 20 and Back 21, matching the 22 that Rows counts.
  const int resetRow = actions * KeyBindings::kSlots;
  items.push_back({{centre - buttonWidth - kKeyColumnGap * 0.5f * s, bottom, buttonWidth, row},
                   "Reset keys",
                   Command::ResetKeys,
                   text,
                   resetRow});
  items.push_back(
      {{centre + kKeyColumnGap * 0.5f * s, bottom, buttonWidth, row}, "Back", Command::Settings, text, resetRow + 1});
  return items;
}

std::vector<PauseMenu::Item> PauseMenu::NewGameLayout(int viewWidth, int viewHeight) const {
  // Three rows are drawn but only two can be selected, as the question takes the first.
  const menu::RowPage page(3, viewWidth, viewHeight, menu::kPanelWidth * 1.6f);
  std::vector<Item> items = {page.Title("New game?")};
  // The question fills the first row: the saved game is kept, not lost.
  items.push_back({page.Row(0), "Progress so far is kept aside in the save folder", Command::None, page.text * 0.7f});
  items.push_back(page.Button(1, "Start a new game", Command::ConfirmNewGame));
  // The button sits in the second drawn row but is the first choice, so its row is renumbered to
  // fit the selection, which runs from 0 to 1 here.
  items.back().row = 0;
  items.push_back(page.Button(2, "Keep playing this one", Command::Settings));
  items.back().row = 1;
  return items;
}

bool PauseMenu::PressOnSettings(Key key) {
  if (waitingSlot_ >= 0) return true;  // the display hands keys to TakeKey meanwhile
  const int rows = Rows();
  switch (key) {
    case Key::Up:
      // Adding rows - 1 instead of subtracting 1 keeps the left side of % from going negative:
      // with 7 rows, row 0 goes to 6 % 7 = 6.
      selected_ = (selected_ + rows - 1) % rows;
      break;
    case Key::Down:
      selected_ = (selected_ + 1) % rows;
      break;
    case Key::Left:
    case Key::Right: {
      const bool up = key == Key::Right;
      // Slots are numbered one after another, so a step sideways goes to the neighbouring slot
      // and, past an action's last one, to the next action's first.
      if (page_ == Page::Keys) selected_ = (selected_ + (up ? 1 : rows - 1)) % rows;
      if (page_ != Page::Settings) break;
      if (selected_ == kSensitivityRow) Run(up ? Command::SensitivityUp : Command::SensitivityDown);
      if (selected_ == kScaleRow) Run(up ? Command::ScaleUp : Command::ScaleDown);
      break;
    }
    case Key::Confirm:
      // The view size affects only the rectangles, and just row, command and arg are read here, so
      // a fixed one will do. The loop stops after running the command, which may have changed the
      // page the items were made for.
      for (const Item& item : Layout(1280, 720))
        if (item.row == selected_ && item.command != Command::None) {
          RunSetting(item.command, item.arg);
          break;
        }
      break;
    case Key::Toggle:
      break;
  }
  return true;
}

void PauseMenu::RunSetting(Command command, int arg) {
  switch (command) {
    case Command::Settings:
      // Puts the selection back on the row that led to the page being left. This has to be worked
      // out before page_ is overwritten on the next line.
      selected_ = page_ == Page::Keys ? kKeysRow : page_ == Page::NewGame ? NewGameRow() : 0;
      page_ = Page::Settings;
      // Drops any wait for a key, as otherwise PressOnSettings would go on swallowing menu keys.
      waitingSlot_ = -1;
      break;
    case Command::Keys:
      page_ = Page::Keys;
      selected_ = 0;
      break;
    case Command::NewGame:
      page_ = Page::NewGame;
      selected_ = 1;  // the safe answer first
      break;
    case Command::ConfirmNewGame:
      // The menu closes before the callback runs, so the new game does not start beneath an open
      // menu.
      Close();
      if (actions_.newGame) actions_.newGame();
      break;
    case Command::DownloadSave:
      if (actions_.downloadSave) actions_.downloadSave();
      break;
    case Command::UploadSave:
      if (actions_.uploadSave) actions_.uploadSave();
      break;
    case Command::BindKey:
      // Only marks the slot as waiting; the binding changes when TakeKey gets a key. A negative
      // argument is refused because -1 means that no slot is waiting.
      if (bindings_ && arg >= 0) waitingSlot_ = arg;
      break;
    case Command::ResetKeys:
      if (!bindings_) break;
      bindings_->ResetToDefaults();
      // Written out at once, like every change to the bindings made from this menu.
      bindings_->Store();
      break;
    case Command::TogglesMode:
      if (!bindings_) break;
      bindings_->SetHoldToggles(!bindings_->holdToggles());
      bindings_->Store();
      break;
    case Command::InvertLook:
      choices_.invertLook = !choices_.invertLook;
      if (actions_.setInvertLook) actions_.setInvertLook(choices_.invertLook);
      break;
    case Command::SensitivityDown:
    case Command::SensitivityUp:
      // The new value is kept here first and then handed to the callback, if there is one. At a
      // limit the value stays put and the callback still runs.
      choices_.mouseSensitivity = SteppedWithin(choices_.mouseSensitivity, kSensitivityStep, kSensitivityMin,
                                                kSensitivityMax, command == Command::SensitivityUp);
      if (actions_.setMouseSensitivity) actions_.setMouseSensitivity(choices_.mouseSensitivity);
      break;
    case Command::ScaleDown:
    case Command::ScaleUp:
      choices_.interfaceScale =
          SteppedWithin(choices_.interfaceScale, kScaleStep, kScaleMin, kScaleMax, command == Command::ScaleUp);
      if (actions_.setInterfaceScale) actions_.setInterfaceScale(choices_.interfaceScale);
      break;
    default:
      Run(command);
      break;
  }
}

// Finishes what BindKey began. Escape leaves the binding as it was and Backspace empties the slot,
// so neither of these two can be bound to an action from this page.
void PauseMenu::TakeKey(KeyCode key) {
  if (waitingSlot_ < 0 || !bindings_) return;
  const auto action = static_cast<std::size_t>(waitingSlot_ / KeyBindings::kSlots);
  const int slot = waitingSlot_ % KeyBindings::kSlots;
  if (key == KeyCode::Escape) {
    waitingSlot_ = -1;
    return;
  }
  // A reserved key (F11) is refused: the slot keeps waiting for another.
  if (!bindings_->Bind(action, slot, key == KeyCode::Backspace ? KeyCode::None : key)) return;
  // Reached only once the binding has been accepted, so a refused key neither writes the settings
  // nor ends the wait.
  bindings_->Store();
  waitingSlot_ = -1;
}

}  // namespace engine
