// The pause menu with the game's own keys and help: the keyboard page names the player's
// keys (the defaults, and a key once remapped), every device tells of every on-screen
// action, and every label of every page fits its place at the supported sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>

#include "engine/input/KeyBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Settings.h"
#include "engine/render/Font.h"
#include "engine/render/FontLookup.h"
#include "engine/window/PauseMenu.h"
#include "game/input/GameControlsHelp.h"
#include "game/input/GameKeyBindings.h"

namespace {

using engine::KeyCode;
using engine::PauseMenu;
using Command = PauseMenu::Command;

// Drives a PauseMenu by its commands and reads back the labels that Layout returns, so no window
// or drawing is needed. The fixture joins the menu to one key table and one help list and opens
// it; each test then runs commands to reach a page and checks its labels. The two helpers build on
// each other: one collects the labels of a device's tab, the other splits the keyboard's labels
// into whole words. Key changes made through the menu reach the labels by way of the shared key
// table.
struct GameMenu : testing::Test {
  void SetUp() override {
    engine::Settings::DeleteAll();
    menu.SetKeyBindings(&keys);
    menu.SetControlsHelp(help);
    menu.Open();
  }
  // The next test's members are constructed before its SetUp runs, so it is this wipe that leaves
  // them an empty store to start from.
  void TearDown() override { engine::Settings::DeleteAll(); }
  // The labels of the controls page on the tab of the device named.
  std::vector<std::string> ControlsLabels(const std::string& device) {
    menu.Run(Command::Controls);
    // ShowDevice takes an index into the help list, so the name is looked up first. An unknown
    // name runs no command, and the expectation below then fails.
    for (std::size_t d = 0; d < help.size(); ++d)
      if (help[d].device == device) menu.Run(Command::ShowDevice, static_cast<int>(d));
    EXPECT_EQ(help[static_cast<std::size_t>(menu.deviceShown())].device, device);
    std::vector<std::string> labels;
    for (const auto& item : menu.Layout(1280, 720)) labels.push_back(item.label);
    return labels;
  }
  // Whole words only: "F" must not be found inside "F11".
  std::set<std::string> KeyboardWords() {
    std::set<std::string> words;
    for (const std::string& label : ControlsLabels("Keyboard and mouse")) {
      std::string word;
      // The added space ends the last word, which would otherwise be lost: "Jump: F11" gives
      // "Jump" and "F11".
      for (const char c : label + " ") {
        // The cast matters for bytes above 127, such as those of UTF-8 text: a negative char is
        // not a valid argument to isalnum.
        if (std::isalnum(static_cast<unsigned char>(c))) {
          word += c;
          continue;
        }
        if (!word.empty()) words.insert(word);
        word.clear();
      }
    }
    return words;
  }

  PauseMenu menu{{}, 1.0f};
  engine::KeyBindings keys{GameKeyBindings()};
  std::vector<engine::DeviceHelp> help = GameControlsHelp();
};

TEST_F(GameMenu, TheKeyboardPageNamesEveryDefaultKey) {
  const auto words = KeyboardWords();
  for (const engine::KeyAction& action : GameKeyBindings())
    for (KeyCode key : action.defaults) {
      if (key == KeyCode::None) continue;
      // The words were split at everything but letters and digits, so a key is found here only if
      // its name is a single run of those.
      EXPECT_TRUE(words.contains(std::string(engine::KeyName(key)))) << engine::KeyName(key) << " for " << action.name;
    }
}

TEST_F(GameMenu, TheKeyboardPageNamesAKeyOnceItIsRemapped) {
  menu.Run(Command::Settings);
  menu.Run(Command::Keys);
  // The argument counts slots across the whole table, so the action's index times kSlots is its
  // first slot: with two slots each, action 3 would begin at 6. Find's result is dereferenced
  // unchecked, so the table must have "Jump".
  menu.Run(Command::BindKey, static_cast<int>(*keys.Find("Jump")) * engine::KeyBindings::kSlots);
  menu.TakeKey(KeyCode::K);
  const auto words = KeyboardWords();
  EXPECT_TRUE(words.contains("K"));
  EXPECT_FALSE(words.contains("Space")) << "Space no longer jumps";
}

TEST_F(GameMenu, TheSettingsPageOffersToHoldCrouch) {
  menu.Run(Command::Settings);
  // Lays the page out afresh on each call, so the second reading shows the label after the
  // command. The fallback text makes a missing row fail with a clear message.
  const auto row = [&] {
    for (const auto& item : menu.Layout(1280, 720))
      if (item.command == Command::TogglesMode) return item.label;
    return std::string("no such row");
  };
  EXPECT_EQ(row(), "Crouch: press on, press off");
  menu.Run(Command::TogglesMode);
  EXPECT_EQ(row(), "Crouch: hold the key");
}

TEST_F(GameMenu, TheKeyboardLinesNameOnlyActionsOfTheKeyTable) {
  for (const std::string& label : ControlsLabels("Keyboard and mouse"))
    EXPECT_EQ(label.find('{'), std::string::npos) << label;
}

TEST_F(GameMenu, EachDeviceSaysHowToDoEveryOnScreenAction) {
  std::vector<std::string> names;
  for (const auto& device : help) {
    names.push_back(device.device);
    std::string text;
    // The space keeps the end of one label and the start of the next from forming a word that
    // neither has.
    for (const std::string& label : ControlsLabels(device.device)) text += label + " ";
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // These are lower-case substrings, so "Walking" also counts as telling of "walk".
    for (const char* action :
         {"walk", "turn", "jump", "attack", "crouch", "emote", "camera", "look", "quest", "reward"})
      EXPECT_NE(text.find(action), std::string::npos) << device.device << " says nothing of " << action;
  }
  // The list is compared whole, so the order of the tabs is fixed too.
  EXPECT_EQ(names, (std::vector<std::string>{"Keyboard and mouse", "Touch", "Controller"}));
}

struct ViewCase {
  friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int width, height;
};

class GameMenuLabels : public GameMenu, public testing::WithParamInterface<ViewCase> {};

// In the interface's own font, as drawn: at least the smallest text, and no wider than its place.
TEST_P(GameMenuLabels, FitTheirPlacesInTheInterfaceFont) {
  const auto font = engine::Font::Load(
      engine::FontLookup::System().Find(engine::FontLookup::kDefaultFamily, engine::FontWeight::Regular), nullptr);
  ASSERT_NE(font, nullptr);
  const ViewCase& view = GetParam();
  // The two limits work together: a label may not pass the width check by shrinking below the
  // smallest text. The small allowances absorb rounding, so a place 100 wide accepts a label
  // measuring 100.5.
  auto check = [&](const char* page) {
    for (const auto& item : menu.Layout(view.width, view.height)) {
      EXPECT_GE(item.textHeight, PauseMenu::kSmallestText - 0.01f) << page << ": " << item.label;
      EXPECT_LE(font->Measure(item.label, item.textHeight), item.rect.width + 0.5f) << page << ": " << item.label;
    }
  };
  check("main");
  menu.Run(Command::Settings);
  check("settings");
  // Inverting the look changes the page's wording, so its labels are measured in both states.
  menu.Run(Command::InvertLook);
  check("settings, look inverted");
  menu.Run(Command::Keys);
  check("keys");
  menu.Run(Command::Controls);
  for (std::size_t d = 0; d < help.size(); ++d) {
    menu.Run(Command::ShowDevice, static_cast<int>(d));
    check(help[d].device.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameMenuLabels,
                         testing::Values(ViewCase{"Small640x360", 640, 360}, ViewCase{"Hd1280x720", 1280, 720},
                                         ViewCase{"FullHd1920x1080", 1920, 1080}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
