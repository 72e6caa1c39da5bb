#pragma once
// The markup of interface labels, and the lines it lays out into.
//   <b>bold</b>   <color=#RRGGBB>coloured</color> (also #RRGGBBAA)   <sprite=N>: picture N
//   of the label's picture list, as tall as the text     a newline starts a new line
// Tags nest. A tag that is not one of these, or is malformed, is shown as plain text;
// a closing tag without its opening one is dropped.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;  // Text runs
  int sprite = 0;    // Sprite runs
  Color color;
  bool bold = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Neighbouring text of one style comes out as one run.
std::vector<TextRun> ParseRichText(std::string_view markup, const Color& baseColor, bool baseBold = false);
// The same for text without markup: only newlines break it up.
std::vector<TextRun> PlainTextRuns(std::string_view text, const Color& color, bool bold);

// One laid-out line: the runs on it, each with its x from the line's start.
struct TextLine {
  struct Piece {
    const TextRun* run;
    float x;
    float width;
  };
  std::vector<Piece> pieces;
  float width = 0;
};

// Widths of text runs come from measure (the font); a picture is as wide as the text is tall.
std::vector<TextLine> LayoutRichText(const std::vector<TextRun>& runs, float fontSize,
                                     const std::function<float(const TextRun&)>& measure);

}  // namespace engine
