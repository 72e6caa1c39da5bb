// A help line's {Action} names become the player's keys for them.
#include <gtest/gtest.h>

#include "engine/input/ControlsHelp.h"
#include "engine/input/KeyBindings.h"

namespace engine {
namespace {

struct HelpTextCase {
  friend void PrintTo(const HelpTextCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  const char* input;
  // When false the test passes a null bindings pointer, and the text must come back with its
  // braces.
  bool withBindings;
  const char* shown;
};

class HelpText : public testing::TestWithParam<HelpTextCase> {};

TEST_P(HelpText, NamesThePlayersKeys) {
  // The three actions cover the shapes a key pair can take: both slots filled, one filled, and
  // none.
  KeyBindings keys{{{"Forward", "walk forward", {KeyCode::W, KeyCode::UpArrow}, nullptr, false, std::nullopt},
                    {"Jump", "jump", {KeyCode::Space, KeyCode::None}, "Jump", false, std::nullopt},
                    {"Eat", "eat", {KeyCode::None, KeyCode::None}, nullptr, false, std::nullopt}}};
  // Jump's second slot is empty by default, so K joins Space instead of replacing it and "{Jump}"
  // reads "Space / K".
  keys.Bind(*keys.Find("Jump"), 1, KeyCode::K);
  EXPECT_EQ(ControlsHelp::InputText(GetParam().input, GetParam().withBindings ? &keys : nullptr), GetParam().shown);
}

// A name that cannot be resolved costs only itself: in "{Jmup}, {Jump}" the first stays as written
// and the second is still replaced. A brace that is never closed is copied through in the same
// way, after the replacements before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpText,
    testing::Values(HelpTextCase{"PlainTextAsItIs", "right-drag", true, "right-drag"},
                    HelpTextCase{"EachSlotOfAnAction", "{Forward}", true, "W / UpArrow"},
                    HelpTextCase{"ARemappedKey", "{Jump} (or click)", true, "Space / K (or click)"},
                    HelpTextCase{"SeveralActions", "{Forward}, {Jump}", true, "W / UpArrow, Space / K"},
                    HelpTextCase{"AnActionWithoutKeys", "{Eat}", true, "none"},
                    HelpTextCase{"AMisspeltActionStaysAsWritten", "{Jmup}, {Jump}", true, "{Jmup}, Space / K"},
                    HelpTextCase{"WithoutBindingsAsWritten", "{Jump}", false, "{Jump}"},
                    HelpTextCase{"AnOpenBraceAlone", "{Jump} {Forw", true, "Space / K {Forw"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine
