/*
 * Checks how marked-up text becomes a flat list of styled runs, and how those runs are then set
 * out in lines. Small builders make the expected runs, so a whole parse is compared by value with
 * one list. Parsing is tried both with tags obeyed and with tags shown as typed. The layout test
 * passes parsed runs on with a made-up measure, so its positions can be worked out by hand without
 * a font.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::TextRun;
using Kind = engine::TextRun::Kind;

const Color kBase{0.5f, 0.5f, 0.5f, 1};
const Color kRed{1, 0, 0, 1};
// The colour written #00800040: green is 0x80, 128/255 or about 0.502, and the fourth pair is the
// alpha, 64/255 or about 0.251.
const Color kGreenish{0, 0x80 / 255.0f, 0, 0x40 / 255.0f};

TextRun Words(std::string text, Color color = kBase, bool bold = false) {
  return {Kind::Text, std::move(text), 0, color, bold};
}
// Colour and weight belong to a picture's run too: a sprite inside bold red markup is expected
// bold and red.
TextRun Picture(int index, Color color = kBase, bool bold = false) { return {Kind::Sprite, {}, index, color, bold}; }
TextRun Break() { return {Kind::LineBreak, {}, 0, kBase, false}; }

TEST(RichText, MarkupBecomesStyledRuns) {
  struct Case {
    const char* markup;
    std::vector<TextRun> expected;
  };
  const Case cases[] = {
      {"", {}},
      {"PRICE 5", {Words("PRICE 5")}},
      {"Catch 3 mice.Reward: 25<sprite=0>", {Words("Catch 3 mice.Reward: 25"), Picture(0)}},
      {"+25<sprite=0>", {Words("+25"), Picture(0)}},
      {"<sprite=12>", {Picture(12)}},
      {"a <b>bold</b> word", {Words("a "), Words("bold", kBase, true), Words(" word")}},
      {"<b><b>x</b>y</b>z", {Words("xy", kBase, true), Words("z")}},
      {"<color=#FF0000>red</color>", {Words("red", kRed)}},
      {"<color=\"#ff0000\">red", {Words("red", kRed)}},
      {"<color=#00800040>faint</color>", {Words("faint", kGreenish)}},
      {"<color=#FF0000>a<color=#00800040>b</color>c</color>d",
       {Words("a", kRed), Words("b", kGreenish), Words("c", kRed), Words("d")}},
      {"<b><color=#FF0000><sprite=1></color></b>", {Picture(1, kRed, true)}},
      {"one\ntwo", {Words("one"), Break(), Words("two")}},
      // Not markup: shown as typed.
      {"a < b", {Words("a < b")}},
      {"<i>x</i>", {Words("<i>x</i>")}},
      {"<color=red>x", {Words("<color=red>x")}},
      {"<sprite=>", {Words("<sprite=>")}},
      {"<sprite=-1>", {Words("<sprite=-1>")}},
      {"<sprite=1x>", {Words("<sprite=1x>")}},
      {"<b", {Words("<b")}},
      // Closing what was never opened changes nothing.
      {"</b></color>x", {Words("x")}},
  };
  // The cases have no names, so the markup itself is printed to tell which one failed.
  for (const Case& c : cases) EXPECT_EQ(engine::ParseRichText(c.markup, kBase), c.expected) << c.markup;
}

TEST(RichText, LabelBoldAppliesToEveryRun) {
  // The stray closing tag finds no opened one to end, so the bold given for the whole label stays
  // on.
  EXPECT_EQ(engine::ParseRichText("a</b><sprite=0>", kBase, true),
            (std::vector<TextRun>{Words("a", kBase, true), Picture(0, kBase, true)}));
}

TEST(RichText, PlainTextShowsTagsAndBreaksAtNewlines) {
  EXPECT_EQ(engine::PlainTextRuns("<b>a</b>\n<sprite=0>", kBase, false),
            (std::vector<TextRun>{Words("<b>a</b>"), Break(), Words("<sprite=0>")}));
}

TEST(RichText, LinesPlacePiecesOneAfterAnother) {
  const auto runs = engine::ParseRichText("ab<sprite=0>c\n\nxyz", kBase);
  // Ten units per character.
  const auto lines =
      engine::LayoutRichText(runs, 24, [](const TextRun& r) { return 10.0f * static_cast<float>(r.text.size()); });
  // Two newlines in a row leave an empty line of their own between the others.
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(lines[0].pieces.size(), 3u);
  EXPECT_EQ(lines[0].pieces[0].x, 0);
  EXPECT_EQ(lines[0].pieces[1].x, 20);
  EXPECT_EQ(lines[0].pieces[1].width, 24) << "a picture is as wide as the text is tall";
  // Two letters take 20 and the picture 24, the text height passed in, so "c" starts at 44 and
  // ends the line at 54.
  EXPECT_EQ(lines[0].pieces[2].x, 44);
  EXPECT_EQ(lines[0].width, 54);
  EXPECT_TRUE(lines[1].pieces.empty());
  EXPECT_EQ(lines[1].width, 0);
  EXPECT_EQ(lines[2].width, 30);
}

}  // namespace
