/*
 * Turns label text into styled runs and arranges the runs into lines. The parser walks the text
 * byte by byte, with a stack of colours and a count of open bold tags that style whatever is
 * appended next. Plain text takes the same path with tag reading switched off. Layout places each
 * run after the widths of those before it on its line.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

class Parser {
 public:
  Parser(const Color& base, bool bold, bool tags) : colors_{base}, baseBold_(bold), tags_(tags) {}

  std::vector<TextRun> Run(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
      if (s[i] == '\n') {
        runs_.push_back({TextRun::Kind::LineBreak, {}, 0, colors_.back(), bold()});
        ++i;
        continue;
      }
      if (tags_ && s[i] == '<') {
        const std::size_t close = s.find('>', i);
        if (close != std::string_view::npos && Tag(s.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // A '<' that opens no understood tag is shown, and scanning resumes right after it: in
      // "<<b>" the first '<' becomes text and the second opens bold.
      Append(s[i++]);
    }
    return std::move(runs_);
  }

 private:
  bool bold() const { return baseBold_ || boldDepth_ > 0; }

  void Append(char c) {
    // Style is compared, not tags, so "a<b></b>c" comes out as a single run.
    if (runs_.empty() || runs_.back().kind != TextRun::Kind::Text || runs_.back().color != colors_.back() ||
        runs_.back().bold != bold())
      runs_.push_back({TextRun::Kind::Text, {}, 0, colors_.back(), bold()});
    runs_.back().text += c;
  }

  // True if the tag was understood (and so is not shown).
  bool Tag(std::string_view tag) {
    if (tag == "b") return ++boldDepth_, true;
    if (tag == "/b") {
      if (boldDepth_ > 0) --boldDepth_;
      return true;
    }
    if (tag == "/color") {
      if (colors_.size() > 1) colors_.pop_back();
      return true;
    }
    if (tag.starts_with("color=")) {
      std::string_view value = tag.substr(6);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      const auto color = Color::FromHex(value);
      if (!color) return false;
      colors_.push_back(*color);
      return true;
    }
    if (tag.starts_with("sprite=")) {
      const std::string_view digits = tag.substr(7);
      int index = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      // Parsing stops at the first character that is no digit, so comparing end refuses "3x";
      // error catches numbers too large for an int.
      if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 0) return false;
      runs_.push_back({TextRun::Kind::Sprite, {}, index, colors_.back(), bold()});
      return true;
    }
    return false;
  }

  std::vector<TextRun> runs_;
  // The bottom entry is the base colour and is never popped, so back() is always valid.
  std::vector<Color> colors_;
  bool baseBold_;
  bool tags_;
  int boldDepth_ = 0;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, const Color& baseColor, bool baseBold) {
  return Parser(baseColor, baseBold, true).Run(markup);
}

std::vector<TextRun> PlainTextRuns(std::string_view text, const Color& color, bool bold) {
  return Parser(color, bold, false).Run(text);
}

// The pieces point into runs, which must outlive the returned lines and stay unmodified.
std::vector<TextLine> LayoutRichText(const std::vector<TextRun>& runs, float fontSize,
                                     const std::function<float(const TextRun&)>& measure) {
  // Starting with one line means empty input still gives a line.
  std::vector<TextLine> lines(1);
  for (const TextRun& run : runs) {
    if (run.kind == TextRun::Kind::LineBreak) {
      lines.emplace_back();
      continue;
    }
    TextLine& line = lines.back();
    const float width = run.kind == TextRun::Kind::Sprite ? fontSize : measure(run);
    line.pieces.push_back({&run, line.width, width});
    line.width += width;
  }
  return lines;
}

}  // namespace engine
