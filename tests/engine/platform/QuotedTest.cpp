// Words from outside as error lines quote them: cut short, terminal commands escaped.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/platform/Quoted.h"

namespace {

// The texts are std::string, not const char*, so that a word can carry a zero byte in its middle.
struct QuotedCase {
  const char* name;
  std::string word;
  std::string shown;
};
void PrintTo(const QuotedCase& c, std::ostream* os) { *os << c.name; }

class QuotedWord : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedWord, IsShownSafely) { EXPECT_EQ(engine::Quoted(GetParam().word), GetParam().shown); }

// The longest word of single-byte characters shown whole; with four more, the same 64 are shown
// and then three dots.
const std::string k64(64, 'x');

// A control character or a byte outside valid UTF-8 becomes \x and two hex digits, byte by byte:
// the stray C3 is escaped, but the "a" after it stays. A backslash is doubled, so a word that
// spells out \x1b cannot be taken for an escaped ESC. In the last case 63 x's and a two-byte
// letter make 64 characters in 65 bytes, and the letter is kept whole. Some literals are split
// because a hex escape swallows every hex digit after it: "\x9B" joined to "2J" would take in the
// 2.
INSTANTIATE_TEST_SUITE_P(Words, QuotedWord,
                         testing::Values(QuotedCase{"Plain", "Canvas/Shop Buy", "'Canvas/Shop Buy'"},
                                         QuotedCase{"Empty", "", "''"},
                                         QuotedCase{"Utf8TextAsItIs",
                                                    "Gr\xC3\xBC\xC3\x9F"
                                                    "e \xD0\x9A\xD0\xBE\xD1\x82 \xF0\x9F\x90\x88",
                                                    "'Gr\xC3\xBC\xC3\x9F"
                                                    "e \xD0\x9A\xD0\xBE\xD1\x82 \xF0\x9F\x90\x88'"},
                                         QuotedCase{"EscapeSequence", "\x1b]0;title\x07", "'\\x1b]0;title\\x07'"},
                                         QuotedCase{"NewlineTabAndDelete", "a\nb\tc\x7f", "'a\\x0ab\\x09c\\x7f'"},
                                         QuotedCase{"NulByte", std::string("a\0b", 3), "'a\\x00b'"},
                                         QuotedCase{"C1ControlInUtf8",
                                                    "\xC2\x9B"
                                                    "2J",
                                                    "'\\xc2\\x9b2J'"},
                                         QuotedCase{"BareC1Byte",
                                                    "\x9B"
                                                    "2J",
                                                    "'\\x9b2J'"},
                                         QuotedCase{"Overlong", "\xC0\xAF", "'\\xc0\\xaf'"},
                                         QuotedCase{"Surrogate", "\xED\xA0\x80", "'\\xed\\xa0\\x80'"},
                                         QuotedCase{"UnfinishedSequence",
                                                    "\xC3"
                                                    "a",
                                                    "'\\xc3a'"},
                                         QuotedCase{"Backslash", "a\\x1b", "'a\\\\x1b'"},
                                         QuotedCase{"LongestWhole", k64, "'" + k64 + "'"},
                                         QuotedCase{"LongerIsCut", k64 + "yyyy", "'" + k64 + "...'"},
                                         QuotedCase{"CutBetweenCharacters",
                                                    std::string(63, 'x') + "\xC3\xA9"
                                                                           "zz",
                                                    "'" + std::string(63, 'x') + "\xC3\xA9...'"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
