/*
 * Turns a number of rows and a view size into scaled, centred rectangles and builds menu items
 * from them. RowPage works out the scale and offsets once, when it is made, and its methods then
 * place items by row index, so the row count passed in must cover the highest index used.
 */
#pragma once
// The pause menu's pages of rows (private to PauseMenu): a title over rows of buttons,
// centred in the view and scaled to fit it, and the "-  label  +" row of a value.
#include <cmath>
#include <string>
#include <vector>

#include "engine/window/PauseMenu.h"

namespace engine::menu {

inline constexpr float kRowHeight = 64.0f;
inline constexpr float kRowGap = 14.0f;
inline constexpr float kPanelWidth = 420.0f;
inline constexpr float kTitleHeight = 90.0f;
inline constexpr float kTitleText = 56.0f;
inline constexpr float kMargin = 20.0f;
inline constexpr float kButtonText = 30.0f;

// Seven rows need 90 + 7 * 78 + 40 = 676 units of height, so a 1280x720 view gives s = 720 / 676,
// about 1.07.
struct RowPage {
  RowPage(int rows, int viewWidth, int viewHeight, float panelWidth = kPanelWidth)
      : s(PauseMenu::ScaleToFit(panelWidth + 2 * kMargin,
                                kTitleHeight + static_cast<float>(rows) * (kRowHeight + kRowGap) + 2 * kMargin,
                                viewWidth, viewHeight)),
        width(panelWidth * s),
        row(kRowHeight * s),
        gap(kRowGap * s),
        text(kButtonText * s),
        x((static_cast<float>(viewWidth) - width) * 0.5f),
        titleTop((static_cast<float>(viewHeight) - (kTitleHeight * s + static_cast<float>(rows) * (row + gap) - gap)) *
                 0.5f),
        top(titleTop + kTitleHeight * s) {}

  PauseMenu::Item Title(const std::string& label) const {
    return {{x, titleTop, width, kTitleHeight * s}, label, PauseMenu::Command::None, kTitleText * s};
  }
  PixelRect Row(int i) const { return {x, top + static_cast<float>(i) * (row + gap), width, row}; }
  PauseMenu::Item Button(int i, const std::string& label, PauseMenu::Command command) const {
    return {Row(i), label, command, text, i};
  }
  // "-", the label, "+".
  void Slider(std::vector<PauseMenu::Item>& items, int i, const std::string& label, PauseMenu::Command down,
              PauseMenu::Command up) const {
    const PixelRect r = Row(i);
    items.push_back({{r.x, r.y, row, row}, "-", down, text});
    // Only the label carries the row index, so the keyboard's frame goes round it and not round
    // the two square buttons.
    items.push_back({{r.x + row + gap, r.y, width - 2 * (row + gap), row}, label, PauseMenu::Command::None, text, i});
    items.push_back({{r.x + width - row, r.y, row, row}, "+", up, text});
  }

  // Initialised in this order, with later members computed from earlier ones, so s has to stay
  // first.
  float s, width, row, gap, text, x, titleTop, top;
};

// Rounds instead of truncating, so a float just under 0.7 still reads 70%.
inline std::string Percent(float value) { return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%"; }

}  // namespace engine::menu
