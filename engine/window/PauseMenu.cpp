#include "engine/window/PauseMenu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr float kRowHeight = 64.0f;
constexpr float kRowGap = 14.0f;
constexpr float kPanelWidth = 420.0f;
constexpr float kTitleHeight = 90.0f;
constexpr int kRows = 4;  // resume, restart, volume, quit

// Rows the keyboard moves between; the volume row's Confirm does nothing.
constexpr std::array<PauseMenu::Command, kRows> kRowCommands = {
    PauseMenu::Command::Resume, PauseMenu::Command::Restart, PauseMenu::Command::VolumeUp, PauseMenu::Command::Quit};

// Smaller views shrink the menu so that it always fits.
float ScaleFor(int viewWidth, int viewHeight) {
  const float needed = kTitleHeight + kRows * (kRowHeight + kRowGap) + 40.0f;
  return std::clamp(std::min(viewHeight / needed, viewWidth / (kPanelWidth + 40.0f)), 0.3f, 1.5f);
}

}  // namespace

PauseMenu::PauseMenu(Actions actions, float volume) : actions_(std::move(actions)), volume_(std::clamp(volume, 0.0f, 1.0f)) {}

void PauseMenu::Open() {
  open_ = true;
  selected_ = 0;
}

std::vector<PauseMenu::Item> PauseMenu::Layout(int viewWidth, int viewHeight) const {
  const float s = ScaleFor(viewWidth, viewHeight);
  const float width = kPanelWidth * s, row = kRowHeight * s, gap = kRowGap * s;
  const float x = (static_cast<float>(viewWidth) - width) * 0.5f;
  const float top = (static_cast<float>(viewHeight) - (kTitleHeight * s + kRows * (row + gap))) * 0.5f + kTitleHeight * s;
  auto rowRect = [&](int i) { return PixelRect{x, top + static_cast<float>(i) * (row + gap), width, row}; };

  const PixelRect volume = rowRect(2);
  const std::string percent = std::to_string(static_cast<int>(std::lround(volume_ * 100.0f))) + "%";
  return {
      {rowRect(0), "Resume", Command::Resume},
      {rowRect(1), "Restart scene", Command::Restart},
      {{volume.x, volume.y, row, row}, "-", Command::VolumeDown},
      {{volume.x + row + gap, volume.y, width - 2 * (row + gap), row}, "Volume " + percent, Command::None},
      {{volume.x + width - row, volume.y, row, row}, "+", Command::VolumeUp},
      {rowRect(3), "Quit", Command::Quit},
  };
}

bool PauseMenu::Click(glm::vec2 point, int viewWidth, int viewHeight) {
  if (!open_) return false;
  for (const Item& item : Layout(viewWidth, viewHeight))
    if (item.command != Command::None && item.rect.Contains(point)) {
      Run(item.command);
      break;
    }
  return true;
}

bool PauseMenu::Press(Key key) {
  if (key == Key::Toggle) {
    open_ ? Close() : Open();
    return true;
  }
  if (!open_) return false;
  switch (key) {
    case Key::Up: selected_ = (selected_ + kRows - 1) % kRows; break;
    case Key::Down: selected_ = (selected_ + 1) % kRows; break;
    case Key::Left: Run(Command::VolumeDown); break;
    case Key::Right: Run(Command::VolumeUp); break;
    case Key::Confirm:
      if (selected_ != 2) Run(kRowCommands[static_cast<std::size_t>(selected_)]);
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
    case Command::VolumeUp: {
      const float step = command == Command::VolumeUp ? kVolumeStep : -kVolumeStep;
      volume_ = std::clamp(std::round((volume_ + step) * 10.0f) / 10.0f, 0.0f, 1.0f);
      if (actions_.setVolume) actions_.setVolume(volume_);
      break;
    }
    case Command::Quit:
      if (actions_.quit) actions_.quit();
      break;
    case Command::None: break;
  }
}

void PauseMenu::Draw(OverlayBatch& batch, const Font* font, OverlayTexture fontTexture, int viewWidth, int viewHeight,
                     glm::vec2 mouse) const {
  if (!open_) return;
  const float s = ScaleFor(viewWidth, viewHeight);
  batch.Rect({0, 0, static_cast<float>(viewWidth), static_cast<float>(viewHeight)}, {0.02f, 0.03f, 0.06f, 0.55f});
  const std::vector<Item> items = Layout(viewWidth, viewHeight);
  const int selectedItem = selected_ == 2 ? 3 : selected_ == 3 ? 5 : selected_;
  auto label = [&](const PixelRect& r, const std::string& text, float height, const Color& color) {
    if (!font) return;
    const float w = font->Measure(text, height);
    font->Draw(batch, fontTexture, {r.x + (r.width - w) * 0.5f, r.y + (r.height - height) * 0.5f}, text, height, color);
  };
  const PixelRect first = items.front().rect;
  label({first.x, first.y - kTitleHeight * s, first.width, kTitleHeight * s}, "Paused", 56.0f * s, Color::white);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const bool isLabel = item.command == Command::None;
    const bool lit = !isLabel && item.rect.Contains(mouse);
    const bool chosen = static_cast<int>(i) == selectedItem;
    const Color face = isLabel ? Color{0.16f, 0.19f, 0.26f, 0.92f}
                       : lit   ? Color{0.98f, 0.70f, 0.30f, 0.97f}
                               : Color{0.22f, 0.27f, 0.38f, 0.95f};
    if (chosen) batch.Rect({item.rect.x - 3 * s, item.rect.y - 3 * s, item.rect.width + 6 * s, item.rect.height + 6 * s},
                           {1.0f, 0.85f, 0.45f, 0.9f});
    batch.Rect(item.rect, face);
    label(item.rect, item.label, 30.0f * s, lit ? Color{0.10f, 0.08f, 0.06f, 1.0f} : Color::white);
  }
}

}  // namespace engine
