// The pause menu without a window: keys, clicks, what it calls, and a layout that fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/input/KeyBindings.h"
#include "engine/platform/Settings.h"
#include "engine/window/PauseMenu.h"

namespace engine {
namespace {

using Key = PauseMenu::Key;
using Command = PauseMenu::Command;

// Notes what the menu asks the game to do. The menu's actions hold a reference to it, so it must
// outlive the menu: the tests declare it first.
struct Calls {
  int restarts = 0;
  int quits = 0;
  // Both volumes keep each report in order, so a missing or doubled one shows; the other settings
  // keep only the last value.
  std::vector<float> volumes;
  std::vector<float> musicVolumes;
  float sensitivity = 0, scale = 0;
  bool inverted = false;
  int newGames = 0;
  int downloads = 0, uploads = 0;
};

// carriesSaveFile: with the save file's download and upload, as in a browser page.
PauseMenu MakeMenu(Calls& calls, float volume = 0.5f, bool carriesSaveFile = false) {
  PauseMenu::Actions actions{[&calls] { ++calls.restarts; },
                             [&calls] { ++calls.quits; },
                             [&calls](float v) { calls.volumes.push_back(v); },
                             [&calls](float v) { calls.musicVolumes.push_back(v); },
                             [&calls](float v) { calls.sensitivity = v; },
                             [&calls](bool on) { calls.inverted = on; },
                             [&calls](float v) { calls.scale = v; },
                             [&calls] { ++calls.newGames; },
                             nullptr,
                             nullptr};
  // Left null otherwise, and a menu without these two actions does not show their rows.
  if (carriesSaveFile) {
    actions.downloadSave = [&calls] { ++calls.downloads; };
    actions.uploadSave = [&calls] { ++calls.uploads; };
  }
  // The last number is the music's starting volume, set apart from the sounds' so that a mix-up of
  // the two would show.
  return PauseMenu(std::move(actions), volume, 0.25f);
}

// Three devices, one with as many lines as a device may have.
std::vector<DeviceHelp> SampleHelp() {
  const DeviceHelp keyboard{"Keyboard and mouse",
                            std::vector<HelpLine>(PauseMenu::kMostHelpLines, {"{Jump}, {Attack}", "jump, attack"})};
  return {keyboard, {"Touch", {{"left stick", "walk and turn"}}}, {"Controller", {{"A", "jump"}, {"B", "crouch"}}}};
}

// Each of the pages the commands lead to, and the controls page once for each device.
template <typename Check>
void ForEachPage(PauseMenu& menu, std::initializer_list<Command> pages, Check check) {
  // Pages are reached by running commands, whatever page the menu is on; Back is how callers ask
  // for the main page.
  for (Command page : pages) {
    menu.Run(page);
    if (page != Command::Controls) {
      check();
      continue;
    }
    // Counts the devices of SampleHelp, so the caller must have given the menu that same help
    // first.
    for (int device = 0; device < static_cast<int>(SampleHelp().size()); ++device) {
      menu.Run(Command::ShowDevice, device);
      check();
    }
  }
}

struct KeysCase {
  friend void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::vector<Key> keys;
  // From here on, what is expected once all the keys have been pressed; the volume is that of the
  // sounds.
  bool open;
  PauseMenu::Page page;
  int restarts, quits;
  float volume;
};

class MenuKeys : public testing::TestWithParam<KeysCase> {};

TEST_P(MenuKeys, LeadToTheStateAndCalls) {
  Calls calls;
  PauseMenu menu = MakeMenu(calls);
  // Starts from a closed menu, so most cases begin with Toggle to open it.
  for (Key k : GetParam().keys) menu.Press(k);
  EXPECT_EQ(menu.isOpen(), GetParam().open);
  EXPECT_EQ(menu.page(), GetParam().page);
  EXPECT_EQ(calls.restarts, GetParam().restarts);
  EXPECT_EQ(calls.quits, GetParam().quits);
  EXPECT_FLOAT_EQ(menu.volume(), GetParam().volume);
}

constexpr auto Main = PauseMenu::Page::Main;
constexpr auto Controls = PauseMenu::Page::Controls;

// The presses of Down count rows from the top: resume, restart, sound volume, music volume, then
// the controls page. Up from the top row goes round to Quit. On the top row Left and Right change
// the sound volume by 0.1, so two Lefts take 0.5 to 0.3, and the sixth Right has no effect after
// the fifth reaches 1.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuKeys,
    testing::Values(
        KeysCase{"ClosedMenuIgnoresAllButToggle", {Key::Confirm, Key::Right, Key::Down}, false, Main, 0, 0, 0.5f},
        KeysCase{"ToggleTwiceCloses", {Key::Toggle, Key::Toggle}, false, Main, 0, 0, 0.5f},
        KeysCase{"ConfirmResumes", {Key::Toggle, Key::Confirm}, false, Main, 0, 0, 0.5f},
        KeysCase{"RestartClosesAndRestarts", {Key::Toggle, Key::Down, Key::Confirm}, false, Main, 1, 0, 0.5f},
        KeysCase{"UpWrapsToQuit", {Key::Toggle, Key::Up, Key::Confirm}, true, Main, 0, 1, 0.5f},
        KeysCase{
            "ConfirmOnVolumeDoesNothing", {Key::Toggle, Key::Down, Key::Down, Key::Confirm}, true, Main, 0, 0, 0.5f},
        KeysCase{"VolumeStepsAndStopsAtTheTop",
                 {Key::Toggle, Key::Right, Key::Right, Key::Right, Key::Right, Key::Right, Key::Right},
                 true,
                 Main,
                 0,
                 0,
                 1.0f},
        KeysCase{"VolumeDown", {Key::Toggle, Key::Left, Key::Left}, true, Main, 0, 0, 0.3f},
        KeysCase{"ControlsPage",
                 {Key::Toggle, Key::Down, Key::Down, Key::Down, Key::Down, Key::Confirm},
                 true,
                 Controls,
                 0,
                 0,
                 0.5f},
        KeysCase{"ConfirmOnMusicDoesNothing",
                 {Key::Toggle, Key::Up, Key::Up, Key::Up, Key::Up, Key::Confirm},
                 true,
                 Main,
                 0,
                 0,
                 0.5f},
        KeysCase{"LeftOnTheMusicRowLeavesTheSounds",
                 {Key::Toggle, Key::Down, Key::Down, Key::Down, Key::Left},
                 true,
                 Main,
                 0,
                 0,
                 0.5f},
        KeysCase{"ToggleLeavesTheControlsPageFirst",
                 {Key::Toggle, Key::Up, Key::Up, Key::Confirm, Key::Toggle},
                 true,
                 Main,
                 0,
                 0,
                 0.5f},
        KeysCase{"ReopeningStartsOnTheMainPage",
                 {Key::Toggle, Key::Up, Key::Up, Key::Confirm, Key::Toggle, Key::Toggle, Key::Toggle},
                 true,
                 Main,
                 0,
                 0,
                 0.5f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PauseMenu, VolumeChangesAreReported) {
  Calls calls;
  // Starts less than a step below the top: up stops at 1.0 rather than 1.05, and down from there
  // gives 0.9, not the 0.95 it began with.
  PauseMenu menu = MakeMenu(calls, 0.95f);
  menu.Open();
  menu.Run(Command::VolumeUp);
  menu.Run(Command::VolumeDown);
  EXPECT_EQ(calls.volumes, (std::vector<float>{1.0f, 0.9f}));
}

// Returns the first item with the command, though several may share one, as the device tabs do.
// The result refers into the list passed in; for a list made within the call it lasts only to the
// end of that expression, so read or copy what you need at once.
const PauseMenu::Item& Find(const std::vector<PauseMenu::Item>& items, Command command) {
  auto it = std::find_if(items.begin(), items.end(), [command](const auto& i) { return i.command == command; });
  // Throwing ends the test there, where returning a reference to the end of the list would be
  // undefined.
  if (it == items.end()) throw std::runtime_error("no such item");
  return *it;
}

TEST(PauseMenu, TheMusicHasAVolumeOfItsOwn) {
  Calls calls;
  PauseMenu menu = MakeMenu(calls);
  // Three Downs reach the music row. From 0.25 the first Right reports 0.4 and not 0.35, so a step
  // lands on a whole tenth; the second gives 0.5.
  for (Key k : {Key::Toggle, Key::Down, Key::Down, Key::Down, Key::Right, Key::Right}) menu.Press(k);
  EXPECT_FLOAT_EQ(menu.musicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(menu.volume(), 0.5f);
  // Clicking works wherever the keyboard is, and the step down comes back to 0.4.
  menu.Click(Find(menu.Layout(1280, 720), Command::MusicDown).rect.center(), 1280, 720);
  EXPECT_EQ(calls.musicVolumes, (std::vector<float>{0.4f, 0.5f, 0.4f}));
  EXPECT_TRUE(calls.volumes.empty());
}

TEST(PauseMenu, ClicksRunTheItemUnderThePointerAndNothingElse) {
  Calls calls;
  PauseMenu menu = MakeMenu(calls);
  EXPECT_FALSE(menu.Click({640, 360}, 1280, 720)) << "a closed menu takes no clicks";
  menu.Open();
  // This corner holds no item, yet the click is reported as taken, so it does not fall through to
  // the game behind the menu.
  EXPECT_TRUE(menu.Click({2, 2}, 1280, 720)) << "an open menu takes every click";
  EXPECT_TRUE(menu.isOpen());
  // The layout asked for and the click must use the same view size, or the centre found would not
  // be where the menu looks for the item. It is asked for again after each click, since the page
  // has changed.
  menu.Click(Find(menu.Layout(1280, 720), Command::Controls).rect.center(), 1280, 720);
  EXPECT_EQ(menu.page(), Controls);
  menu.Click(Find(menu.Layout(1280, 720), Command::Back).rect.center(), 1280, 720);
  EXPECT_EQ(menu.page(), Main);
  menu.Click(Find(menu.Layout(1280, 720), Command::Quit).rect.center(), 1280, 720);
  EXPECT_EQ(calls.quits, 1);
}

// Rectangles that share an edge do not overlap, whatever the float noise.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  // Rectangles must overlap by more than this to count. With one ending at 100 and the next
  // starting at 99.995, 99.995 + 0.01 is not below 100, so they count as apart.
  constexpr float e = 0.01f;
  return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height && b.y + e < a.y + a.height;
}

class MenuLayout : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MenuLayout, BothPagesFitTheViewWithoutOverlaps) {
  const auto [width, height] = GetParam();
  Calls calls;
  PauseMenu menu = MakeMenu(calls);
  menu.SetControlsHelp(SampleHelp());
  menu.Open();
  // Width and height are copied under their own names because not all compilers let a lambda
  // capture structured bindings directly.
  ForEachPage(menu, {Command::Back, Command::Controls}, [&, width = width, height = height] {
    const auto items = menu.Layout(width, height);
    // The card is the page's background. It must lie within the view and hold each item, with 0.01
    // of slack at the right and bottom for rounding.
    const PixelRect card = menu.Card(width, height);
    EXPECT_GE(card.x, 0);
    EXPECT_GE(card.y, 0);
    EXPECT_LE(card.x + card.width, static_cast<float>(width) + 0.01f);
    EXPECT_LE(card.y + card.height, static_cast<float>(height) + 0.01f);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const PixelRect& r = items[i].rect;
      EXPECT_TRUE(card.x <= r.x && card.y <= r.y && r.x + r.width <= card.x + card.width + 0.01f &&
                  r.y + r.height <= card.y + card.height + 0.01f)
          << items[i].label << " lies on the page's card";
      EXPECT_GE(r.x, 0) << items[i].label;
      EXPECT_GE(r.y, 0) << items[i].label;
      EXPECT_LE(r.x + r.width, static_cast<float>(width) + 0.01f) << items[i].label;
      EXPECT_LE(r.y + r.height, static_cast<float>(height) + 0.01f) << items[i].label;
      // Text taller than its row would run into the neighbouring rows even where the rectangles
      // themselves do not overlap.
      EXPECT_LE(items[i].textHeight, r.height + 0.01f) << items[i].label;
      // Starting after i compares each pair once and no item with itself.
      for (std::size_t j = i + 1; j < items.size(); ++j)
        EXPECT_FALSE(Overlap(r, items[j].rect)) << items[i].label << " / " << items[j].label;
    }
  });
}

// From a tiny window to a very large one, with an upright view whose height, not width, is the
// larger side.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuLayout,
                         testing::Values(std::pair{1280, 720}, std::pair{800, 600}, std::pair{320, 240},
                                         std::pair{3840, 2160}, std::pair{600, 1000}));

TEST(PauseMenu, TheControlsPageShowsOneDeviceAtATimeAndItsTabsSwitchIt) {
  Calls calls;
  PauseMenu menu = MakeMenu(calls);
  menu.SetControlsHelp(SampleHelp());
  menu.Open();
  menu.Run(Command::Controls);
  // Lays the page out anew at each call, so it sees the device shown at that moment.
  auto shows = [&menu](const std::string& label) {
    const auto items = menu.Layout(1280, 720);
    return std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.label == label; });
  };
  EXPECT_TRUE(shows("jump, attack"));
  EXPECT_FALSE(shows("walk and turn")) << "the touch lines wait for their tab";
  // Copied before the device changes, to compare later: the first device has the most lines and
  // the next only one, and Back must not move with that.
  const PixelRect back = Find(menu.Layout(1280, 720), Command::Back).rect;
  menu.Press(Key::Right);
  EXPECT_EQ(menu.deviceShown(), 1);
  EXPECT_TRUE(shows("walk and turn"));
  EXPECT_FALSE(shows("jump, attack"));
  EXPECT_EQ(Find(menu.Layout(1280, 720), Command::Back).rect.y, back.y) << "Back stays where it is";
  menu.Press(Key::Left);
  // The first Left goes from device 1 to 0, the second from 0 round to 2, the last of three.
  menu.Press(Key::Left);
  EXPECT_EQ(menu.deviceShown(), 2) << "Left from the first tab goes round to the last";
  // Exactly one item may be marked: the tab of device 2. The command is checked too, as other
  // items could carry the same number.
  for (const auto& item : menu.Layout(1280, 720))
    EXPECT_EQ(item.chosen, item.command == Command::ShowDevice && item.arg == 2) << item.label;
  const auto items = menu.Layout(1280, 720);
  // Found by its label, because the tabs share one command and differ only in their number.
  const auto touch = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.label == "Touch"; });
  ASSERT_NE(touch, items.end());
  menu.Click(touch->rect.center(), 1280, 720);
  EXPECT_EQ(menu.deviceShown(), 1);
  // Closing and opening again starts on the main page, but the device shown must outlast it.
  menu.Close();
  menu.Open();
  menu.Run(Command::Controls);
  EXPECT_EQ(menu.deviceShown(), 1) << "the device a player chose is kept";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The settings pages: keys bound by the next key pressed (and stored), New game only after
// its question, and labels never under the smallest text size on the smallest window.
struct SettingsPages : testing::Test {
  void SetUp() override {
    // Settings are reached through static calls and not held by the fixture, so they are emptied
    // before and after: a key stored by one test would otherwise be there for the next.
    Settings::DeleteAll();
    // Given here rather than when the menu is made, because the key bindings are declared after
    // the menu and are not built until later.
    menu.SetKeyBindings(&keys);
    menu.Open();
    menu.Run(Command::Settings);
  }
  void TearDown() override { Settings::DeleteAll(); }
  const PauseMenu::Item& Slot(const char* action, int slot) {
    // A slot's number is the action's place in the table times the slots per action, plus the
    // slot. With two slots, Jump's second one is 1 * 2 + 1 = 3.
    const int arg = static_cast<int>(*keys.Find(action)) * KeyBindings::kSlots + slot;
    // The layout is stored in a member, so the reference returned stays good until the next call
    // of Slot replaces the list.
    for (const auto& item : items = menu.Layout(1280, 720))
      if (item.command == Command::BindKey && item.arg == arg) return item;
    throw std::runtime_error("no such slot");
  }
  Calls calls;
  PauseMenu menu = MakeMenu(calls);
  // The order gives the places: Forward is 0 and Jump is 1. Jump starts with its second slot
  // empty, and that is the slot the binding test fills.
  KeyBindings keys{{{"Forward", "walk forward", {KeyCode::W, KeyCode::UpArrow}, nullptr, false, std::nullopt},
                    {"Jump", "jump", {KeyCode::Space, KeyCode::None}, "Jump", false, std::nullopt}}};
  std::vector<PauseMenu::Item> items;
};

TEST_F(SettingsPages, AChosenSlotTakesTheNextKeyAndStoresIt) {
  menu.Run(Command::Keys);
  menu.Click(Slot("Jump", 1).rect.center(), 1280, 720);
  ASSERT_TRUE(menu.waitingForKey());
  EXPECT_EQ(Slot("Jump", 1).label, "press a key");
  menu.TakeKey(KeyCode::F11);
  // A refused key leaves the slot waiting, so the player can go straight on to another.
  EXPECT_TRUE(menu.waitingForKey()) << "F11 is the window's";
  menu.TakeKey(KeyCode::W);
  EXPECT_FALSE(menu.waitingForKey());
  EXPECT_EQ(keys.KeysText(*keys.Find("Jump")), "Space / W");
  // W was Forward's first key, and binding it to Jump takes it away there, so no key works two
  // actions. The stored text keeps the empty slot's place as "None", while the text shown to
  // players leaves it out.
  EXPECT_EQ(Settings::GetString("Keys.Jump"), "Space W");
  EXPECT_EQ(Settings::GetString("Keys.Forward"), "None UpArrow");
  menu.Click(Slot("Forward", 1).rect.center(), 1280, 720);
  menu.TakeKey(KeyCode::Escape);
  // Here Escape ends the wait without binding anything: UpArrow is still in the slot that was
  // clicked.
  EXPECT_EQ(keys.KeysText(*keys.Find("Forward")), "UpArrow") << "Escape keeps the key";
  menu.Press(Key::Toggle);
  EXPECT_EQ(menu.page(), PauseMenu::Page::Settings) << "Escape leaves the keys page for the settings";
  menu.Run(Command::Keys);
  menu.Run(Command::ResetKeys);
  EXPECT_EQ(keys.KeysText(*keys.Find("Forward")), "W / UpArrow");
  // Resetting removes the stored entry instead of writing the defaults into it.
  EXPECT_FALSE(Settings::HasKey("Keys.Jump"));
}

TEST_F(SettingsPages, NewGameAsksFirstAndTheSafeAnswerIsChosen) {
  menu.Run(Command::NewGame);
  EXPECT_EQ(menu.page(), PauseMenu::Page::NewGame);
  menu.Press(Key::Confirm);  // the answer the keyboard is on: keep playing
  EXPECT_EQ(calls.newGames, 0);
  EXPECT_EQ(menu.page(), PauseMenu::Page::Settings);
  menu.Run(Command::NewGame);
  // The question opens on the answer that changes nothing, so starting over takes a deliberate
  // move first.
  menu.Press(Key::Up);
  menu.Press(Key::Confirm);
  EXPECT_EQ(calls.newGames, 1);
  // Starting over closes the menu, while declining only went back to the settings.
  EXPECT_FALSE(menu.isOpen());
}

// In a browser page the settings page also downloads and uploads the save file; elsewhere
// (a desktop player has the folder) those rows are not there. Either way the keyboard
// reaches every row, and leaving the new-game question comes back to "New game".
TEST(PauseMenu, TheSaveFileRowsShowOnlyWhereTheGameCarriesTheSaveFile) {
  for (const bool carries : {false, true}) {
    SCOPED_TRACE(carries ? "in a page" : "on the desktop");
    Calls calls;
    PauseMenu menu = MakeMenu(calls, 0.5f, carries);
    menu.Open();
    menu.Run(Command::Settings);
    std::vector<std::string> rows;
    for (const auto& item : menu.Layout(1280, 720))
      if (item.row >= 0) rows.push_back(item.label);  // in the rows' order
    const std::size_t before = carries ? 2 : 0;
    // Five rows of settings, then the two for the save file if there are any, then New game and
    // one more: 7 or 9 in all.
    ASSERT_EQ(rows.size(), 5 + before + 2);
    if (carries) {
      EXPECT_EQ(rows[5], "Download the save file");
      EXPECT_EQ(rows[6], "Upload a save file");
    }
    EXPECT_EQ(rows[5 + before], "New game");

    // Five Downs from the top row reach row 5, which is the download where the save file is
    // carried and New game where it is not.
    for (int i = 0; i < 5; ++i) menu.Press(Key::Down);
    menu.Press(Key::Confirm);
    EXPECT_EQ(calls.downloads, carries ? 1 : 0);
    EXPECT_EQ(menu.page(), carries ? PauseMenu::Page::Settings : PauseMenu::Page::NewGame);
    // What follows needs the save file's rows; without them the menu is already at the question.
    if (!carries) continue;
    menu.Press(Key::Down);
    menu.Press(Key::Confirm);
    EXPECT_EQ(calls.uploads, 1);
    menu.Click(Find(menu.Layout(1280, 720), Command::UploadSave).rect.center(), 1280, 720);
    EXPECT_EQ(calls.uploads, 2);
    EXPECT_TRUE(menu.isOpen()) << "the menu waits for the file chosen";
    // One Down from the upload row reaches New game, as the clicks and confirms before left the
    // menu on that row.
    menu.Press(Key::Down);
    menu.Press(Key::Confirm);
    ASSERT_EQ(menu.page(), PauseMenu::Page::NewGame);
    menu.Press(Key::Toggle);
    // Confirming straight after coming back opens the question again, which can only happen if the
    // selection returned to New game and not to the top row.
    menu.Press(Key::Confirm);
    EXPECT_EQ(menu.page(), PauseMenu::Page::NewGame) << "back from the question on the row of New game";
  }
}

// The row that lets toggling actions be held names them as the key table does.
TEST_F(SettingsPages, TheHoldRowNamesTheTogglingActions) {
  // Looks the row up afresh each time, so a change of bindings or of mode shows at once.
  const auto row = [&] { return Find(menu.Layout(1280, 720), Command::TogglesMode).label; };
  EXPECT_EQ(row(), "Toggles: press on, press off") << "none marked";
  // Two of the three toggle. The row joins their descriptions, not their names, and gives the
  // first a capital; Jump does not toggle and is left out.
  KeyBindings toggling{{{"Duck", "duck low", {KeyCode::C, KeyCode::None}, "Duck", true, std::nullopt},
                        {"Jump", "jump", {KeyCode::Space, KeyCode::None}, "Jump", false, std::nullopt},
                        {"Purr", "purr", {KeyCode::P, KeyCode::None}, "Purr", true, std::nullopt}}};
  menu.SetKeyBindings(&toggling);
  EXPECT_EQ(row(), "Duck low, purr: press on, press off");
  menu.Run(Command::TogglesMode);
  EXPECT_EQ(row(), "Duck low, purr: hold the key");
  // The menu was given a pointer to a local table that ends with this test, so it is handed back
  // the fixture's own.
  menu.SetKeyBindings(&keys);
}

TEST_F(SettingsPages, ChoicesStepWithinTheirRange) {
  // Sensitivity, inverted look and scale, in that order. The two numbers start just short of their
  // limits, so stepping up twice must stop at the maximum.
  menu.SetChoices({2.9f, false, 1.9f});
  for (Command c : {Command::SensitivityUp, Command::SensitivityUp, Command::ScaleUp, Command::ScaleUp,
                    Command::InvertLook, Command::TogglesMode})
    menu.Run(c);
  EXPECT_FLOAT_EQ(calls.sensitivity, PauseMenu::kSensitivityMax);
  EXPECT_FLOAT_EQ(calls.scale, PauseMenu::kScaleMax);
  EXPECT_TRUE(calls.inverted);
  EXPECT_TRUE(keys.holdToggles());
  // The choice is kept by the key bindings and stored too, so it lasts beyond this menu.
  EXPECT_EQ(Settings::GetInt("HoldToggles"), 1);
}

class SettingsLabels : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SettingsLabels, AreAtLeastTheSmallestTextAndFitTheView) {
  const auto [width, height] = GetParam();
  Calls calls;
  PauseMenu menu = MakeMenu(calls, 0.5f, true);  // the fullest settings page: with the save file's rows
  // Seventeen actions with a long description and two long key names each, to make the keys page
  // crowded and its labels wide.
  KeyBindings keys(std::vector<KeyAction>(17, KeyAction{"Action",
                                                        "take the quest, collect its reward",
                                                        {KeyCode::Return, KeyCode::KeypadEnter},
                                                        nullptr,
                                                        false,
                                                        std::nullopt}));
  menu.SetKeyBindings(&keys);
  menu.SetControlsHelp(SampleHelp());
  menu.Open();
  // Five pages in one run without closing the menu, the controls page once per device.
  ForEachPage(menu, {Command::Back, Command::Settings, Command::Keys, Command::NewGame, Command::Controls},
              [&, width = width, height = height] {
                for (const auto& item : menu.Layout(width, height)) {
                  // Labels may shrink to fit a small window, but not below this size; the 0.01 is
                  // for rounding.
                  EXPECT_GE(item.textHeight, PauseMenu::kSmallestText - 0.01f) << item.label;
                  EXPECT_LE(item.textHeight, item.rect.height + 0.01f) << item.label;
                  EXPECT_LE(item.rect.x + item.rect.width, static_cast<float>(width) + 0.01f) << item.label;
                  EXPECT_LE(item.rect.y + item.rect.height, static_cast<float>(height) + 0.01f) << item.label;
                }
              });
}

// Starts at 640 by 360, unlike the overlap check, which goes down to 320 by 240 but asks for no
// smallest text size.
INSTANTIATE_TEST_SUITE_P(Sizes, SettingsLabels,
                         testing::Values(std::pair{640, 360}, std::pair{1280, 720}, std::pair{1920, 1080}));

}  // namespace
}  // namespace engine
