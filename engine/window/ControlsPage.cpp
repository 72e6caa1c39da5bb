// The pause menu's controls page (see PauseMenu.h): a tab per device over that device's
// lines, what to press beside what it does, and Back under them.
#include <algorithm>

#include "engine/window/MenuRows.h"
#include "engine/window/PauseMenu.h"

namespace engine {
namespace {

using Command = PauseMenu::Command;

// Sizes before scaling; ControlsLayout multiplies them by the scale that fits the page into the
// view.
constexpr float kHelpTitleHeight = 70.0f;
constexpr float kHelpTitleText = 44.0f;
constexpr float kHelpTabHeight = 54.0f;  // Back's height too
constexpr float kHelpTabWidth = 330.0f;
constexpr float kHelpTabGap = 12.0f;
constexpr float kHelpLineHeight = 40.0f;
constexpr float kHelpText = 26.0f;  // tabs, lines and Back
constexpr float kHelpInputWidth = 520.0f;
constexpr float kHelpActionWidth = 500.0f;
constexpr float kHelpColumnGap = 24.0f;
constexpr float kHelpBackWidth = 252.0f;

}  // namespace

// Measures the page in unscaled units, derives one scale from that, then places the items from the
// top down: title, tabs, the chosen device's lines, Back.
std::vector<PauseMenu::Item> PauseMenu::ControlsLayout(int viewWidth, int viewHeight) const {
  const float devices = static_cast<float>(help_.size());
  std::size_t longest = 0;
  for (const DeviceHelp& device : help_) longest = std::max(longest, device.lines.size());
  // Room for the longest device, so that Back stays where it is when the tab changes.
  const float tabsWidth = devices * kHelpTabWidth + std::max(devices - 1, 0.0f) * kHelpTabGap;
  // The wider of the two columns and the row of tabs. The columns need 520 + 24 + 500 = 1044;
  // three tabs need 3 * 330 + 2 * 12 = 1014, so the columns decide, while four tabs need 1356 and
  // widen the page.
  const float width = std::max(kHelpInputWidth + kHelpColumnGap + kHelpActionWidth, tabsWidth);
  const float height = kHelpTitleHeight + kHelpTabHeight + menu::kRowGap +
                       static_cast<float>(longest) * kHelpLineHeight + menu::kRowGap + kHelpTabHeight;
  // The margin is counted on both sides for the fit but left out of width and height, which centre
  // the page below.
  const float s = ScaleToFit(width + 2 * menu::kMargin, height + 2 * menu::kMargin, viewWidth, viewHeight);
  const float left = (static_cast<float>(viewWidth) - width * s) * 0.5f;
  const float top = (static_cast<float>(viewHeight) - height * s) * 0.5f;
  const float text = kHelpText * s;

  std::vector<Item> items = {
      {{left, top, width * s, kHelpTitleHeight * s}, "Controls", Command::None, kHelpTitleText * s}};
  const float tabsTop = top + kHelpTitleHeight * s;
  // Tabs are centred by their own width: three of them start 15 units in from the columns' left
  // edge.
  const float tabsLeft = (static_cast<float>(viewWidth) - tabsWidth * s) * 0.5f;
  for (std::size_t d = 0; d < help_.size(); ++d) {
    const int device = static_cast<int>(d);
    const float x = tabsLeft + static_cast<float>(d) * (kHelpTabWidth + kHelpTabGap) * s;
    items.push_back({{x, tabsTop, kHelpTabWidth * s, kHelpTabHeight * s},
                     help_[d].device,
                     Command::ShowDevice,
                     text,
                     -1,
                     device,
                     device == device_});
  }
  // Without devices there is no entry to index; the title and Back still appear.
  if (!help_.empty()) {
    const float linesTop = tabsTop + (kHelpTabHeight + menu::kRowGap) * s;
    const float actionLeft = left + (kHelpInputWidth + kHelpColumnGap) * s;
    const auto& lines = help_[static_cast<std::size_t>(device_)].lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const float y = linesTop + static_cast<float>(i) * kHelpLineHeight * s;
      items.push_back({{left, y, kHelpInputWidth * s, kHelpLineHeight * s},
                       ControlsHelp::InputText(lines[i].input, bindings_),
                       Command::None,
                       text});
      items.push_back(
          {{actionLeft, y, kHelpActionWidth * s, kHelpLineHeight * s}, lines[i].action, Command::None, text});
    }
  }
  const float backWidth = kHelpBackWidth * s;
  // Measured up from the page's bottom, not from the last line, so a device with fewer lines
  // leaves a gap above Back.
  items.push_back({{(static_cast<float>(viewWidth) - backWidth) * 0.5f, top + (height - kHelpTabHeight) * s, backWidth,
                    kHelpTabHeight * s},
                   "Back",
                   Command::Back,
                   text,
                   0});
  return items;
}

// Ignores an index out of range, which keeps device_ usable as an index into help_.
void PauseMenu::ShowDevice(int device) {
  if (device >= 0 && device < static_cast<int>(help_.size())) device_ = device;
}

bool PauseMenu::PressOnControls(Key key) {
  // At least 1, so the remainders below never divide by zero; with no devices ShowDevice then
  // refuses index 0.
  const int devices = std::max(static_cast<int>(help_.size()), 1);
  switch (key) {
    case Key::Left:
      // Adding devices first keeps the sum from going negative: from tab 0 of 3, (0 + 3 - 1) % 3
      // gives 2, the last tab.
      ShowDevice((device_ + devices - 1) % devices);
      break;
    case Key::Right:
      ShowDevice((device_ + 1) % devices);
      break;
    case Key::Confirm:
      Run(Command::Back);
      break;
    default:
      break;
  }
  // True for keys without an effect here as well.
  return true;
}

}  // namespace engine
