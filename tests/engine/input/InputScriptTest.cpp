/*
 * Follows timed input scripts from text to effect: lines become events, bad lines are refused with
 * file and line number, files are read from disk, and events are played over world steps. A script
 * is parsed whole and then handed to the world's InputSystem, which lets each event out in the
 * frame whose time reaches it, so that components see it through Input and TouchInput in that
 * frame's Update. Taps on elements go to an installed handler instead; if there is none, or it
 * refuses, an InputScriptError comes out of Step and ends the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchInput.h"
#include "support/Process.h"

namespace engine {
namespace {

using Kind = ScriptEvent::Kind;

TEST(InputScriptParse, ReadsEveryFormWithItsLine) {
  const InputScript script = InputScript::Parse(
      "# warm up\n"
      "\n"
      "0 key down W\n"
      "0.5   key up W   # done walking\n"
      "1.25\tkey tap Space\r\n"
      "2 button down Jump\n"
      "2 button up Jump\n"
      "3 button tap Attack\n"
      "4 axis HorizontalJoysitck -0.75\n"
      "5 key down Up\n"
      "6 tap Canvas/Shop Panel/Buy  # by path\n",
      "walk.txt");
  // Must stop the test on failure: the loop below runs over the script's events and would index
  // past the end of expected if there were more than nine.
  ASSERT_EQ(script.events().size(), 9u);
  // Fields that an event kind does not use are expected as None, an empty name or 0, so the parser
  // may not leave anything behind in them.
  struct Expected {
    int line;
    double time;
    Kind kind;
    KeyCode key;
    std::string name;
    float value;
  };
  const Expected expected[] = {
      {3, 0, Kind::KeyDown, KeyCode::W, "", 0},
      {4, 0.5, Kind::KeyUp, KeyCode::W, "", 0},
      {5, 1.25, Kind::KeyTap, KeyCode::Space, "", 0},
      {6, 2, Kind::ButtonDown, KeyCode::None, "Jump", 0},
      {7, 2, Kind::ButtonUp, KeyCode::None, "Jump", 0},
      {8, 3, Kind::ButtonTap, KeyCode::None, "Attack", 0},
      {9, 4, Kind::Axis, KeyCode::None, "HorizontalJoysitck", -0.75f},
      {10, 5, Kind::KeyDown, KeyCode::UpArrow, "", 0},
      {11, 6, Kind::ElementTap, KeyCode::None, "Canvas/Shop Panel/Buy", 0},
  };
  for (std::size_t i = 0; i < script.events().size(); ++i) {
    const ScriptEvent& e = script.events()[i];
    EXPECT_EQ(e.line, expected[i].line);
    // Exact comparison works because times such as 0.5 and 1.25 have exact binary values; a time
    // like 0.1 would need more care with its type.
    EXPECT_EQ(e.time, expected[i].time) << "line " << e.line;
    EXPECT_EQ(e.kind, expected[i].kind) << "line " << e.line;
    EXPECT_EQ(e.key, expected[i].key) << "line " << e.line;
    EXPECT_EQ(e.name, expected[i].name) << "line " << e.line;
    EXPECT_EQ(e.value, expected[i].value) << "line " << e.line;
  }
}

struct BadLine {
  friend void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }
  const char* line;
  const char* reason;
};

class InputScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrors, NameTheFileAndLine) {
  const BadLine& c = GetParam();
  try {
    // The line under test becomes the fourth, after a comment, a blank line and an event at time
    // 1. That event is what makes "0.5 key down E" run backwards, while the cases starting with
    // 1.5 are in order and fail only for their own reason.
    InputScript::Parse(std::string("# header\n\n1 key down E\n") + c.line + "\n2 key up E\n", "bad.txt");
    FAIL() << "accepted '" << c.line << "'";
  } catch (const InputScriptError& e) {
    EXPECT_EQ(std::string(e.what()), std::string("bad.txt:4: ") + c.reason);
  }
}

// Some words are refused although they look valid: "nan" is a number to many parsers, None is a
// KeyCode but no key to press, and key names are case-sensitive, so "e" is not "E". The comment is
// cut off before the words are counted, so "tap  # nothing" has no path. In the last case the
// literal is split because a hex escape takes in every hex digit after it, and "\x9B31" would be
// read as one character.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptErrors,
    testing::Values(BadLine{"soon key down E", "'soon' is not a time in seconds"},
                    BadLine{"-1 key down E", "'-1' is not a time in seconds"},
                    BadLine{"nan key down E", "'nan' is not a time in seconds"},
                    BadLine{"0.5 key down E", "time '0.5' is before the previous event's '1'"},
                    BadLine{"1.5", "expected a time and an event, got '1.5'"},
                    BadLine{"1.5 key press E", "expected down, up or tap after 'key', got 'press'"},
                    BadLine{"1.5 key down", "'key' needs a key name"}, BadLine{"1.5 key down e", "unknown key 'e'"},
                    BadLine{"1.5 key down None", "unknown key 'None'"},
                    BadLine{"1.5 key down E E", "unexpected 'E' at the end of the line"},
                    BadLine{"1.5 button", "'button' needs down, up or tap"},
                    BadLine{"1.5 button tap", "'button' needs a button name"},
                    BadLine{"1.5 axis Horizontal", "'axis' needs a value"},
                    BadLine{"1.5 axis Horizontal left", "'left' is not an axis value"},
                    BadLine{"1.5 axis Horizontal -2e6", "'-2e6' is not an axis value"},
                    BadLine{"1.5 tap  # nothing", "'tap' needs an object path"},
                    BadLine{"1.5 jump", "unknown event 'jump'"},
                    // Words are echoed cut short and with control bytes escaped: a script
                    // must not flood the terminal or send it commands.
                    BadLine{"1.5 key down AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                            "unknown key 'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA...'"},
                    BadLine{"1.5 \x1b]0;retitled\x07 E", "unknown event '\\x1b]0;retitled\\x07'"},
                    BadLine{"1.5 key down \xC2\x9B"
                            "31m",
                            "unknown key '\\xc2\\x9b31m'"}));

TEST(InputScriptParse, AByteOrderMarkIsNoPartOfTheFirstLine) {
  // The mark is a literal of its own because the digit 0 that follows would otherwise be read as
  // part of the last hex escape.
  const InputScript script = InputScript::Parse(
      "\xEF\xBB\xBF"
      "0.1 key tap E\n",
      "bom.txt");
  ASSERT_EQ(script.events().size(), 1u);
  EXPECT_THROW(InputScript::Parse("0.1 key tap E\n\xEF\xBB\xBF"
                                  "0.2 key tap E\n",
                                  "late.txt"),
               InputScriptError)
      << "only at the start of the file";
}

TEST(InputScriptLoad, ReadsAFileAndNamesAMissingOne) {
  const testsupport::TempFolder folder;
  const std::filesystem::path path = folder / "script.txt";
  // The stream is a temporary, so it is closed and its text written out at the end of this
  // statement, before LoadFile opens the same path.
  std::ofstream(path) << "0.1 key tap E\n0.2 key tap\n";
  try {
    InputScript::LoadFile(path.string());
    ADD_FAILURE() << "accepted a key tap without a key";
  } catch (const InputScriptError& e) {
    EXPECT_EQ(std::string(e.what()), path.string() + ":2: 'key' needs a key name");
  }
  std::ofstream(path) << "0.1 key tap E\n";
  EXPECT_EQ(InputScript::LoadFile(path.string()).events().size(), 1u);
  // A script of 1 MiB is read; one byte more is refused before reading.
  std::string largest = "0.1 key tap E\n#";
  // 1 << 20 is 1048576. The padding follows the '#', so it is all one long comment and the script
  // still holds a single event.
  largest.resize(1 << 20, '.');
  // Binary mode keeps the newline from being widened on platforms that translate it, which would
  // push the file over the limit by a byte.
  std::ofstream(path, std::ios::binary) << largest;
  EXPECT_EQ(InputScript::LoadFile(path.string()).events().size(), 1u);
  std::ofstream(path, std::ios::binary) << largest << '.';
  try {
    InputScript::LoadFile(path.string());
    ADD_FAILURE() << "read a script over 1 MiB";
  } catch (const InputScriptError& e) {
    // No line number here, since the file is refused as a whole and not for one of its lines.
    EXPECT_EQ(std::string(e.what()), path.string() + ": larger than 1048576 bytes");
  }
  std::filesystem::remove(path);
  EXPECT_THROW(InputScript::LoadFile(path.string()), InputScriptError);
}

// What the game sees in Update, frame by frame.
struct Probe : Component {
  std::vector<std::string> frames;
  void Update() override {
    std::string seen;
    // Adds a trailing space after each word, which the expected strings must carry too; the stick
    // value is added without one.
    auto mark = [&](const char* what, bool on) {
      if (on) seen += std::string(what) + " ";
    };
    mark("D", Input::GetKey(KeyCode::D));
    mark("D-down", Input::GetKeyDown(KeyCode::D));
    mark("D-up", Input::GetKeyUp(KeyCode::D));
    mark("Space", Input::GetKey(KeyCode::Space));
    mark("Space-up", Input::GetKeyUp(KeyCode::Space));
    mark("Jump", TouchInput::GetButton("Jump"));
    mark("Jump-up", TouchInput::GetButtonUp("Jump"));
    // A centred axis is left out, so an idle frame gives an empty string. std::to_string prints
    // six decimals, hence "-0.500000" for -0.5.
    if (TouchInput::GetAxis("HorizontalJoysitck") != 0)
      seen += "stick=" + std::to_string(TouchInput::GetAxis("HorizontalJoysitck"));
    frames.push_back(seen);
  }
};

TEST(ScriptedInput, DrivesKeysButtonsAndAxesOverFrames) {
  World world;
  TouchInput::RegisterButton("Jump");
  TouchInput::RegisterAxis("HorizontalJoysitck");
  auto* probe = world.CreateObject("probe")->AddComponent<Probe>();
  world.Get<InputSystem>().PlayScript(
      InputScript::Parse("0 key down D\n"
                         "0.05 key up D\n"
                         "0.1 key tap Space\n"
                         "0.1 button tap Jump\n"
                         "0.15 axis HorizontalJoysitck -0.5\n",
                         "script.txt"));
  // Six steps of 0.025 end at 0.15, the time of the last event, so the script is finished right
  // after the loop. A tap is one line but takes two frames, because its release waits for the next
  // one.
  for (int i = 0; i < 6; ++i) world.Step(0.025f);
  EXPECT_EQ(probe->frames, (std::vector<std::string>{
                               "D D-down ",          // 0.025: due since 0
                               "D-up ",              // 0.05: exactly on time
                               "",                   // 0.075
                               "Space Jump ",        // 0.1: taps go down...
                               "Space-up Jump-up ",  // ...and up in the next frame
                               "stick=-0.500000",    // 0.15
                           }));
  EXPECT_TRUE(world.Get<InputSystem>().scriptFinished());
}

struct TapCase {
  friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.what; }
  const char* what;
  bool installHandler;
  const char* error;  // "" if the run goes on
};

class ElementTaps : public testing::TestWithParam<TapCase> {};

TEST_P(ElementTaps, GoToTheInterfaceAtTheirFrameOrStopTheRun) {
  const TapCase& c = GetParam();
  World world;
  std::vector<std::string> tapped;
  if (c.installHandler) {
    // The result tells the InputSystem whether the element could be tapped. The path is recorded
    // before it is refused, so the list shows that "Canvas/Hidden" did reach the handler.
    world.Get<InputSystem>().SetElementTapHandler([&tapped](const std::string& path) {
      tapped.push_back(path);
      return path != "Canvas/Hidden";
    });
  }
  world.Get<InputSystem>().PlayScript(
      InputScript::Parse("0.05 tap Canvas/Shop\n# then\n0.1 tap Canvas/Hidden\n", "taps.txt"));
  // Reaches only 0.025, before the first tap at 0.05, so even a world without a handler must not
  // throw yet.
  world.Step(0.025f);
  EXPECT_TRUE(tapped.empty()) << c.what;
  std::string error;
  try {
    // These steps reach 0.05, 0.075 and 0.1. Without a handler the first of them throws and the
    // loop ends there; with one, the first tap succeeds and the last step throws for the refused
    // element.
    for (int i = 0; i < 3; ++i) world.Step(0.025f);
  } catch (const InputScriptError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, c.error) << c.what;
  const std::vector<std::string> expected =
      c.installHandler ? std::vector<std::string>{"Canvas/Shop", "Canvas/Hidden"} : std::vector<std::string>{};
  EXPECT_EQ(tapped, expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ElementTaps,
    testing::Values(TapCase{"no interface", false, "taps.txt:1: no interface takes taps on elements"},
                    TapCase{"element refused", true, "taps.txt:3: no element 'Canvas/Hidden' to tap"}));

}  // namespace
}  // namespace engine
