// The player's key bindings: one key does one thing, reserved keys stay the menu's, a
// reset brings the defaults back, and what is stored comes back (and bad stored values
// leave the default in place).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

// The order counts: an action's index is how the bindings address it, and when stored keys clash
// the action listed earlier keeps its key. Crouch is the only one with the flag set, and the only
// one whose button toggles.
const std::vector<KeyAction> kTable = {
    {"Forward", "walk forward", {KeyCode::W, KeyCode::UpArrow}, nullptr, false, std::nullopt},
    {"Jump", "jump", {KeyCode::Space, KeyCode::None}, "Jump", false, std::nullopt},
    {"Crouch", "crouch", {KeyCode::C, KeyCode::None}, "Crouch", true, std::nullopt}};

// Settings are shared by the whole process, so they are emptied before each test, against
// leftovers, and after it, so as to leave none.
struct Bindings : testing::Test {
  void SetUp() override { Settings::DeleteAll(); }
  void TearDown() override { Settings::DeleteAll(); }
  // The name must be in kTable, because the result of Find is dereferenced without a check.
  std::size_t Of(const char* name) const { return *keys.Find(name); }
  KeyBindings keys{kTable};
};

TEST_F(Bindings, AKeyDoesOneThingAndTheMenusKeysAreNeverBound) {
  // W moves from Forward's first slot into Jump's second. KeysText leaves out empty slots, so
  // Forward then reads "UpArrow" alone.
  EXPECT_TRUE(keys.Bind(Of("Jump"), 1, KeyCode::W));
  EXPECT_EQ(keys.KeysText(Of("Jump")), "Space / W");
  EXPECT_EQ(keys.KeysText(Of("Forward")), "UpArrow") << "W was taken off walking";
  EXPECT_FALSE(keys.Bind(Of("Jump"), 0, KeyCode::Escape));
  EXPECT_FALSE(keys.Bind(Of("Jump"), 0, KeyCode::F11));
  EXPECT_EQ(keys.Key(Of("Jump"), 0), KeyCode::Space);
  // None is no reserved key but the way to empty a slot, so Bind accepts it.
  EXPECT_TRUE(keys.Bind(Of("Crouch"), 0, KeyCode::None));
  EXPECT_EQ(keys.KeysText(Of("Crouch")), "none");
  keys.ResetToDefaults();
  EXPECT_EQ(keys.KeysText(Of("Forward")), "W / UpArrow");
  EXPECT_EQ(keys.KeysText(Of("Jump")), "Space");
}

TEST_F(Bindings, StoredKeysComeBackAndDefaultsAreNotStored) {
  // UpArrow is taken from Forward, so two actions now differ from their defaults and only Crouch
  // does not.
  keys.Bind(Of("Jump"), 0, KeyCode::UpArrow);
  keys.SetHoldToggles(true);
  keys.Store();
  EXPECT_FALSE(Settings::HasKey("Keys.Crouch")) << "unchanged";
  // Both slots are written, with None for an empty one, so that a slot the player cleared can be
  // told from one never stored.
  EXPECT_EQ(Settings::GetString("Keys.Jump"), "UpArrow None");
  Settings::Reload();  // as the next run reads the file
  KeyBindings next(kTable);
  next.LoadStored();
  for (std::size_t a = 0; a < kTable.size(); ++a) EXPECT_EQ(next.KeysText(a), keys.KeysText(a)) << kTable[a].name;
  EXPECT_TRUE(next.holdToggles());
  next.ResetToDefaults();
  // Storing defaults has to remove the entries written above, not merely skip them, or the old
  // keys would return at the next load.
  next.Store();
  EXPECT_FALSE(Settings::HasKey("Keys.Jump"));
  EXPECT_FALSE(Settings::HasKey("Keys.Forward"));
}

struct StoredCase {
  const char* name;
  const char* stored;  // for "Keys.Jump"
  const char* jump;    // what jumps then
  const char* forward;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class BadStoredKeys : public Bindings, public testing::WithParamInterface<StoredCase> {};

TEST_P(BadStoredKeys, LeaveTheDefaultOfTheirSlot) {
  const StoredCase& c = GetParam();
  Settings::SetString("Keys.Jump", c.stored);
  keys.LoadStored();
  EXPECT_EQ(keys.KeysText(Of("Jump")), c.jump);
  EXPECT_EQ(keys.KeysText(Of("Forward")), c.forward);
}

// Each slot is judged by itself: in "Escape J" the reserved key leaves Space in the first slot
// while J fills the second. A key held by an earlier action is different: for "W K" the first slot
// ends up empty, not back at Space, so only "K" is shown. Words after the second are ignored.
INSTANTIATE_TEST_SUITE_P(Table, BadStoredKeys,
                         testing::Values(StoredCase{"NotAKey", "Spaceship", "Space", "W / UpArrow"},
                                         StoredCase{"Reserved", "Escape J", "Space / J", "W / UpArrow"},
                                         StoredCase{"Empty", "", "Space", "W / UpArrow"},
                                         StoredCase{"TakenByAnEarlierAction", "W K", "K", "W / UpArrow"},
                                         StoredCase{"MoreThanTwoKeys", "J K L", "J / K", "W / UpArrow"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Hold instead of toggle: the key's button is held while the key is.
TEST_F(Bindings, HoldingToCrouchHoldsTheButtonOnlyWhileTheKeyIs) {
  // The world brings its own bindings, which are the ones set here; the fixture's keys play no
  // part.
  World world;
  world.Get<InputSystem>().keyBindings().SetHoldToggles(true);
  Input::SetKeyState(KeyCode::C, true);
  world.Step(1.0f / 60);
  EXPECT_TRUE(TouchInput::GetButton("Crouch"));
  world.Step(1.0f / 60);
  EXPECT_TRUE(TouchInput::GetButton("Crouch"));
  Input::SetKeyState(KeyCode::C, false);
  world.Step(1.0f / 60);
  EXPECT_FALSE(TouchInput::GetButton("Crouch"));
  Input::SetKeyState(KeyCode::C, true);
  world.Step(1.0f / 60);
  // The mode changes while C is down. In toggle mode letting go of a key does not release the
  // button, so unless the switch itself released it, crouch would stay on after the key is up.
  world.Get<InputSystem>().keyBindings().SetHoldToggles(false);  // back to toggling while down
  Input::SetKeyState(KeyCode::C, false);
  world.Step(1.0f / 60);
  EXPECT_FALSE(TouchInput::GetButton("Crouch")) << "switching lets go";
}

}  // namespace
}  // namespace engine
