/*
 * Keeps the menu's state, lays out its main page, and handles clicks, keys and drawing for
 * whichever page is shown. Layout builds the current page's items afresh on each call, and Click,
 * Card and Draw all work from it, so what is drawn and what can be hit agree as long as they get
 * the same view size. Clicks and main-page keys end in Run, which changes the state and calls the
 * application's actions; commands it does not handle itself go on to RunSetting.
 */
#include "engine/window/PauseMenu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/window/MenuRows.h"

namespace engine {
namespace {

using menu::kButtonText;

// The selected row indexes kRowCommands, so these row numbers and those in MainLayout must follow
// that array's order: VolumeUp is at index 2 and MusicUp at 3.
constexpr int kRows = static_cast<int>(PauseMenu::kRowCommands().size());
constexpr int kVolumeRow = 2;
constexpr int kMusicRow = 3;

}  // namespace

float PauseMenu::ScaleToFit(float neededWidth, float neededHeight, int viewWidth, int viewHeight) {
  // The tighter direction decides, up to 1.5. A page needing 460x676 in a 360x640 view gets
  // min(640 / 676, 360 / 460), about 0.78.
  return std::min({static_cast<float>(viewHeight) / neededHeight, static_cast<float>(viewWidth) / neededWidth, 1.5f});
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
  // Rounding to tenths stops float error from building up and brings odd starting values onto the
  // grid: 0.72 goes up to 0.8 or down to 0.6. The clamp comes last, so 0.98 going up rounds to 1.1
  // and ends at 1.
  return std::clamp(std::round((volume + step) * 10.0f) / 10.0f, 0.0f, 1.0f);
}

std::vector<PauseMenu::Item> PauseMenu::Layout(int viewWidth, int viewHeight) const {
  switch (page_) {
    case Page::Controls:
      return ControlsLayout(viewWidth, viewHeight);
    case Page::Settings:
      return SettingsLayout(viewWidth, viewHeight);
    case Page::Keys:
      return KeysLayout(viewWidth, viewHeight);
    case Page::NewGame:
      return NewGameLayout(viewWidth, viewHeight);
    case Page::Main:
      break;
  }
  return MainLayout(viewWidth, viewHeight);
}

std::vector<PauseMenu::Item> PauseMenu::MainLayout(int viewWidth, int viewHeight) const {
  const menu::RowPage page(kRows, viewWidth, viewHeight);
  // The title has to stay first: Draw treats item 0 as the title, and Card takes its margin from
  // that item's text height. The sliders can come last because their place on the page depends on
  // the row index, not on the order here.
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

PixelRect PauseMenu::Card(int viewWidth, int viewHeight) const {
  const std::vector<Item> items = Layout(viewWidth, viewHeight);
  // Starts from the first item, so a layout must never be empty.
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
  // Labels are passed over, and the loop stops after one command, since Run may change the page
  // these items were laid out for.
  for (const Item& item : Layout(viewWidth, viewHeight))
    if (item.command != Command::None && item.rect.Contains(point)) {
      Run(item.command, item.arg);
      break;
    }
  return true;
}

bool PauseMenu::Press(Key key) {
  // Toggle goes back one level at a time: it first gives up waiting for a key, then leaves the
  // keys or new-game page for the settings, then another page for the main one, and only from
  // there closes the menu.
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
  if (page_ == Page::Controls) return PressOnControls(key);
  if (page_ != Page::Main) return PressOnSettings(key);
  switch (key) {
    case Key::Up:
      // Adding kRows before the remainder keeps it from going negative: from row 0, (0 + 7 - 1) %
      // 7 = 6, the last row.
      selected_ = (selected_ + kRows - 1) % kRows;
      break;
    case Key::Down:
      selected_ = (selected_ + 1) % kRows;
      break;
    case Key::Left:
      Run(selected_ == kMusicRow ? Command::MusicDown : Command::VolumeDown);
      break;
    case Key::Right:
      Run(selected_ == kMusicRow ? Command::MusicUp : Command::VolumeUp);
      break;
    case Key::Confirm:
      // The volume rows hold the "up" commands in kRowCommands, so without this check Confirm
      // would raise the volume.
      if (selected_ != kVolumeRow && selected_ != kMusicRow) Run(kRowCommands()[static_cast<std::size_t>(selected_)]);
      break;
    case Key::Toggle:
      break;
  }
  return true;
}

void PauseMenu::Run(Command command, int arg) {
  switch (command) {
    case Command::Resume:
      Close();
      break;
    case Command::Restart:
      // Closed before the action is called, so the menu already reads as closed while the scene
      // restarts.
      Close();
      if (actions_.restartScene) actions_.restartScene();
      break;
    case Command::VolumeDown:
    case Command::VolumeUp:
      volume_ = Stepped(volume_, command == Command::VolumeUp);
      // Calling an empty std::function throws, so each action is checked first; the menu's own
      // value changes even when no action is set.
      if (actions_.setVolume) actions_.setVolume(volume_);
      break;
    case Command::MusicDown:
    case Command::MusicUp:
      musicVolume_ = Stepped(musicVolume_, command == Command::MusicUp);
      if (actions_.setMusicVolume) actions_.setMusicVolume(musicVolume_);
      break;
    case Command::Controls:
      page_ = Page::Controls;
      break;
    case Command::ShowDevice:
      ShowDevice(arg);
      break;
    case Command::Back:
      // Back to the menu, on the row of the page it leaves.
      selected_ = page_ == Page::Settings ? 5 : page_ == Page::Controls ? 4 : 0;
      page_ = Page::Main;
      // Otherwise waitingForKey would stay true on the main page and the next key would be taken
      // for a binding.
      waitingSlot_ = -1;
      break;
    case Command::Quit:
      if (actions_.quit) actions_.quit();
      break;
    case Command::None:
      break;
    default:
      RunSetting(command, arg);
      break;
  }
}

void PauseMenu::Draw(OverlayBatch& batch, const Font* font, int viewWidth, int viewHeight, glm::vec2 mouse) const {
  if (!open_) return;
  batch.Rect({0, 0, static_cast<float>(viewWidth), static_cast<float>(viewHeight)}, {0.02f, 0.03f, 0.06f, 0.7f});
  batch.Rect(Card(viewWidth, viewHeight), {0.07f, 0.09f, 0.13f, 0.97f});
  const std::vector<Item> items = Layout(viewWidth, viewHeight);
  const bool onControls = page_ == Page::Controls;
  // The controls page does not use the selected row; its frame goes to items of row 0.
  const int framedRow = onControls ? 0 : selected_;
  const bool bare = page_ != Page::Main;  // labels without panels: titles, headers, the keys' actions
  auto label = [&](const PixelRect& r, const std::string& text, float height, const Color& color, bool centred) {
    // Without a font only the text is skipped; panels and frames are still drawn.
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
    // Drawn before the item's own panel, which then covers the middle and leaves a border 3 pixels
    // wide at text height 30, scaling with the page.
    if (item.row >= 0 && item.row == framedRow) {
      const float f = 3.0f * item.textHeight / kButtonText;
      batch.Rect({item.rect.x - f, item.rect.y - f, item.rect.width + 2 * f, item.rect.height + 2 * f},
                 {1.0f, 0.85f, 0.45f, 0.9f});
    }
    // Buttons and the volume row sit on panels; titles and the controls' lines are bare text.
    if (!isLabel)
      batch.Rect(item.rect, lit           ? Color{0.98f, 0.70f, 0.30f, 0.97f}
                            : item.chosen ? Color{0.40f, 0.50f, 0.72f, 0.97f}
                                          : Color{0.22f, 0.27f, 0.38f, 0.95f});
    else if (!title && !bare)
      batch.Rect(item.rect, {0.16f, 0.19f, 0.26f, 0.92f});
    // Text is left-aligned only for labels below the title on pages other than the main one; a lit
    // button gets dark text to stand out on its bright panel.
    label(item.rect, item.label, item.textHeight, lit ? Color{0.10f, 0.08f, 0.06f, 1.0f} : Color::white,
          !isLabel || title || !bare);
  }
}

}  // namespace engine
