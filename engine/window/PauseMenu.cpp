#include "engine/window/PauseMenu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/window/MenuRows.h"

namespace engine {
namespace {

using menu::kButtonText;
using menu::kMargin;
using menu::kPanelWidth;
using menu::kRowGap;
using menu::kRowHeight;
using menu::kTitleHeight;

constexpr int kRows = static_cast<int>(PauseMenu::kRowCommands().size());
constexpr int kVolumeRow = 2;
constexpr int kMusicRow = 3;

// The controls page: a column per device.
constexpr float kColumnWidth = 400.0f;
constexpr float kColumnGap = 30.0f;
constexpr float kLineHeight = 34.0f;
constexpr float kLineText = 22.0f;
constexpr float kHeaderText = 28.0f;

}  // namespace

float PauseMenu::ScaleToFit(float neededWidth, float neededHeight, int viewWidth, int viewHeight) {
  return std::min({static_cast<float>(viewHeight) / neededHeight, static_cast<float>(viewWidth) / neededWidth, 1.5f});
}

const std::vector<PauseMenu::DeviceControls>& PauseMenu::DeviceControlList() {
  static const std::vector<DeviceControls> list = {
      {"Keyboard and mouse",
       {{"W / S, Up / Down", "walk forward, back"},
        {"A / D, Left / Right", "turn"},
        {"E", "eat, drink, sleep"},
        {"Enter (Return)", "take the quest, collect its reward"},
        {"R T Y U I O", "emotes"},
        {"Space, F (or click)", "jump, attack"},
        {"C, Q (or click)", "crouch on/off, next emote"},
        {"V (or click Camera)", "lock or free the camera"},
        {"right-drag", "look around (camera free)"},
        {"F11 / Esc", "fullscreen / this menu"}}},
      {"Touch",
       {{"left stick", "walk and turn"},
        {"right side drag", "look around"},
        {"Jump, Attack", "jump, attack, eat, drink"},
        {"TAKE, Collect", "take the quest, collect its reward"},
        {"Crouch, Emote", "crouch on/off, next emote"},
        {"Camera", "lock or free the camera"}}},
      {"Controller",
       {{"left stick", "walk and turn"},
        {"right stick", "look around"},
        {"A, X", "jump, attack (eat, drink)"},
        {"B, Y", "crouch on/off, next emote"},
        {"right shoulder", "lock or free the camera"},
        {"Back (View)", "take the quest, collect its reward"},
        {"Start", "this menu (D-pad, A)"}}},
  };
  return list;
}

PauseMenu::PauseMenu(Actions actions, float volume, float musicVolume)
    : actions_(std::move(actions)),
      volume_(std::clamp(volume, 0.0f, 1.0f)),
      musicVolume_(std::clamp(musicVolume, 0.0f, 1.0f)) {}

void PauseMenu::Open() {
  open_ = true;
  page_ = Page::Main;
  selected_ = 0;
}

float PauseMenu::Stepped(float volume, bool up) {
  const float step = up ? kVolumeStep : -kVolumeStep;
  return std::clamp(std::round((volume + step) * 10.0f) / 10.0f, 0.0f, 1.0f);
}

std::vector<PauseMenu::Item> PauseMenu::Layout(int viewWidth, int viewHeight) const {
  switch (page_) {
    case Page::Controls: return ControlsLayout(viewWidth, viewHeight);
    case Page::Settings: return SettingsLayout(viewWidth, viewHeight);
    case Page::Keys: return KeysLayout(viewWidth, viewHeight);
    case Page::NewGame: return NewGameLayout(viewWidth, viewHeight);
    case Page::Main: break;
  }
  return MainLayout(viewWidth, viewHeight);
}

std::vector<PauseMenu::Item> PauseMenu::MainLayout(int viewWidth, int viewHeight) const {
  const menu::RowPage page(kRows, viewWidth, viewHeight);
  std::vector<Item> items = {
      page.Title("Paused"),
      page.Button(0, "Resume", Command::Resume),
      page.Button(1, "Restart scene", Command::Restart),
      page.Button(4, "Controls", Command::Controls),
      page.Button(5, "Settings", Command::Settings),
      page.Button(6, "Quit", Command::Quit),
  };
  page.Slider(items, kVolumeRow, "Volume " + menu::Percent(volume_), Command::VolumeDown, Command::VolumeUp);
  page.Slider(items, kMusicRow, "Music " + menu::Percent(musicVolume_), Command::MusicDown, Command::MusicUp);
  return items;
}

std::vector<PauseMenu::Item> PauseMenu::ControlsLayout(int viewWidth, int viewHeight) const {
  const auto& devices = DeviceControlList();
  std::size_t longest = 0;
  for (const DeviceControls& d : devices) longest = std::max(longest, d.lines.size());
  const float columns = static_cast<float>(devices.size());
  const float neededWidth = columns * kColumnWidth + (columns - 1) * kColumnGap + 2 * kMargin;
  const float neededHeight =
      kTitleHeight + kLineHeight * 1.5f + static_cast<float>(longest) * kLineHeight * 2 + kRowGap + kRowHeight + 2 * kMargin;
  const float s = ScaleToFit(neededWidth, neededHeight, viewWidth, viewHeight);
  const float column = kColumnWidth * s, line = kLineHeight * s;
  const float left = (static_cast<float>(viewWidth) - (neededWidth - 2 * kMargin) * s) * 0.5f;
  const float top = (static_cast<float>(viewHeight) - (neededHeight - 2 * kMargin) * s) * 0.5f;

  std::vector<Item> items;
  items.push_back({{left, top, (neededWidth - 2 * kMargin) * s, kTitleHeight * s}, "Controls", Command::None, 56.0f * s});
  const float linesTop = top + kTitleHeight * s;
  for (std::size_t c = 0; c < devices.size(); ++c) {
    const float x = left + static_cast<float>(c) * (column + kColumnGap * s);
    items.push_back({{x, linesTop, column, line * 1.5f}, devices[c].device, Command::None, kHeaderText * s});
    float y = linesTop + line * 1.5f;
    // Each control takes two lines: what to press, then what it does.
    for (const ControlLine& l : devices[c].lines) {
      items.push_back({{x, y, column, line}, l.input, Command::None, kLineText * s});
      items.push_back({{x, y + line, column, line}, l.action, Command::None, kLineText * s * 0.85f});
      y += 2 * line;
    }
  }
  const float backTop = linesTop + line * 1.5f + static_cast<float>(longest) * line * 2 + kRowGap * s;
  const float backWidth = kPanelWidth * s * 0.6f;
  items.push_back({{(static_cast<float>(viewWidth) - backWidth) * 0.5f, backTop, backWidth, kRowHeight * s}, "Back",
                   Command::Back, kButtonText * s, 0});
  return items;
}

PixelRect PauseMenu::Card(int viewWidth, int viewHeight) const {
  const std::vector<Item> items = Layout(viewWidth, viewHeight);
  float left = items.front().rect.x, top = items.front().rect.y;
  float right = left + items.front().rect.width, bottom = top + items.front().rect.height;
  for (const Item& item : items) {
    left = std::min(left, item.rect.x);
    top = std::min(top, item.rect.y);
    right = std::max(right, item.rect.x + item.rect.width);
    bottom = std::max(bottom, item.rect.y + item.rect.height);
  }
  const float margin = items.front().textHeight * 0.4f;  // grows with the page's scale
  left = std::max(left - margin, 0.0f);
  top = std::max(top - margin, 0.0f);
  right = std::min(right + margin, static_cast<float>(viewWidth));
  bottom = std::min(bottom + margin, static_cast<float>(viewHeight));
  return {left, top, right - left, bottom - top};
}

bool PauseMenu::Click(glm::vec2 point, int viewWidth, int viewHeight) {
  if (!open_) return false;
  for (const Item& item : Layout(viewWidth, viewHeight))
    if (item.command != Command::None && item.rect.Contains(point)) {
      if (item.command == Command::BindKey)
        RunSetting(item.command, item.arg);
      else
        Run(item.command);
      break;
    }
  return true;
}

bool PauseMenu::Press(Key key) {
  if (key == Key::Toggle) {
    if (!open_)
      Open();
    else if (waitingSlot_ >= 0)
      waitingSlot_ = -1;
    else if (page_ == Page::NewGame || page_ == Page::Keys)
      Run(Command::Settings);
    else if (page_ != Page::Main)
      Run(Command::Back);
    else
      Close();
    return true;
  }
  if (!open_) return false;
  if (page_ == Page::Controls) {
    if (key == Key::Confirm) Run(Command::Back);
    return true;
  }
  if (page_ != Page::Main) return PressOnSettings(key);
  switch (key) {
    case Key::Up: selected_ = (selected_ + kRows - 1) % kRows; break;
    case Key::Down: selected_ = (selected_ + 1) % kRows; break;
    case Key::Left: Run(selected_ == kMusicRow ? Command::MusicDown : Command::VolumeDown); break;
    case Key::Right: Run(selected_ == kMusicRow ? Command::MusicUp : Command::VolumeUp); break;
    case Key::Confirm:
      if (selected_ != kVolumeRow && selected_ != kMusicRow) Run(kRowCommands()[static_cast<std::size_t>(selected_)]);
      break;
    case Key::Toggle: break;
  }
  return true;
}

void PauseMenu::Run(Command command) {
  switch (command) {
    case Command::Resume: Close(); break;
    case Command::Restart:
      Close();
      if (actions_.restartScene) actions_.restartScene();
      break;
    case Command::VolumeDown:
    case Command::VolumeUp:
      volume_ = Stepped(volume_, command == Command::VolumeUp);
      if (actions_.setVolume) actions_.setVolume(volume_);
      break;
    case Command::MusicDown:
    case Command::MusicUp:
      musicVolume_ = Stepped(musicVolume_, command == Command::MusicUp);
      if (actions_.setMusicVolume) actions_.setMusicVolume(musicVolume_);
      break;
    case Command::Controls: page_ = Page::Controls; break;
    case Command::Back:
      // Back to the menu, on the row of the page it leaves.
      selected_ = page_ == Page::Settings ? 5 : page_ == Page::Controls ? 4 : 0;
      page_ = Page::Main;
      waitingSlot_ = -1;
      break;
    case Command::Quit:
      if (actions_.quit) actions_.quit();
      break;
    case Command::None: break;
    default: RunSetting(command, -1); break;
  }
}

void PauseMenu::Draw(OverlayBatch& batch, const Font* font, int viewWidth, int viewHeight, glm::vec2 mouse) const {
  if (!open_) return;
  batch.Rect({0, 0, static_cast<float>(viewWidth), static_cast<float>(viewHeight)}, {0.02f, 0.03f, 0.06f, 0.7f});
  batch.Rect(Card(viewWidth, viewHeight), {0.07f, 0.09f, 0.13f, 0.97f});
  const std::vector<Item> items = Layout(viewWidth, viewHeight);
  const bool onControls = page_ == Page::Controls;
  const int framedRow = onControls ? 0 : selected_;
  const bool bare = page_ != Page::Main;  // labels without panels: titles, headers, the keys' actions
  auto label = [&](const PixelRect& r, const std::string& text, float height, const Color& color, bool centred) {
    if (!font) return;
    const float w = font->Measure(text, height);
    const float x = centred ? r.x + (r.width - w) * 0.5f : r.x;
    font->Draw(batch, {x, r.y + (r.height - height) * 0.5f}, text, height, color);
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const bool title = i == 0;
    const bool isLabel = item.command == Command::None;
    const bool lit = !isLabel && item.rect.Contains(mouse);
    if (item.row >= 0 && item.row == framedRow) {
      const float f = 3.0f * item.textHeight / kButtonText;
      batch.Rect({item.rect.x - f, item.rect.y - f, item.rect.width + 2 * f, item.rect.height + 2 * f},
                 {1.0f, 0.85f, 0.45f, 0.9f});
    }
    // Buttons and the volume row sit on panels; titles and the controls' lines are bare text.
    if (!isLabel)
      batch.Rect(item.rect, lit ? Color{0.98f, 0.70f, 0.30f, 0.97f} : Color{0.22f, 0.27f, 0.38f, 0.95f});
    else if (!title && !bare)
      batch.Rect(item.rect, {0.16f, 0.19f, 0.26f, 0.92f});
    label(item.rect, item.label, item.textHeight, lit ? Color{0.10f, 0.08f, 0.06f, 1.0f} : Color::white,
          !isLabel || title || !bare);
  }
}

}  // namespace engine
