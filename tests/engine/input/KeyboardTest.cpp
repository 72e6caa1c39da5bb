/*
 * Tests the keyboard side of input: axes built from keys, key names, key fields in scene data, and
 * SDL events. Key changes are queued on the current World through Input or an SDL event and become
 * readable after its next Step, so each check follows a Step. Key names are shared by failure
 * messages and scene files, so the name tests guard the data format too.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/SdlKeyboard.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/TypeRegistry.h"
#include "support/Process.h"

namespace engine {
namespace {

struct AxisCase {
  std::initializer_list<KeyCode> held;
  float horizontal;
  float vertical;
};

TEST(InputAxes, ComeFromArrowsAndLetters) {
  // Keys for the same direction do not add up, so A with LeftArrow is still -1, while opposite
  // ones cancel: S with UpArrow gives 0. The two axes are independent, as DownArrow with D shows.
  const AxisCase cases[] = {
      {{}, 0, 0},
      {{KeyCode::D}, 1, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::A, KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::A, KeyCode::RightArrow}, 0, 0},
      {{KeyCode::W}, 0, 1},
      {{KeyCode::DownArrow, KeyCode::D}, 1, -1},
      {{KeyCode::S, KeyCode::UpArrow}, 0, 0},
  };
  for (const AxisCase& c : cases) {
    // A new World for each case starts with no key held; reusing one would carry the previous
    // case's keys along.
    World world;
    for (KeyCode key : c.held) Input::SetKeyState(key, true);
    world.Step(1.0f / 60);
    std::string keys;
    for (KeyCode key : c.held) keys += std::string(KeyName(key)) + " ";
    EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << keys;
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << keys;
    EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << keys;
  }
  World world;
  // An unknown axis name throws rather than reading 0, even when the name is used for a button.
  EXPECT_THROW(Input::GetAxis("Jump"), std::invalid_argument);
}

TEST(InputWorlds, EachWorldHasItsOwnKeyboard) {
  World first;
  Input::SetKeyState(KeyCode::Space, true);
  first.Step(1.0f / 60);
  {
    // While this World lives, the static Input calls go to it. When it is destroyed they return to
    // the first one, whose Space is still held without another Step.
    World second;
    second.Step(1.0f / 60);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  }
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST(KeyCodes, NamesAreUniqueAndRoundTrip) {
  // Relies on the key codes running from 0 without gaps. If two keys shared a name, the lookup
  // could return just one of them and the other would fail here.
  for (int i = 0; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_EQ(KeyFromName("e"), std::nullopt);
  // The short arrow names are accepted as well, and scripts and scene files use them.
  EXPECT_EQ(KeyFromName("Up"), KeyCode::UpArrow);
  EXPECT_EQ(KeyFromName("Right"), KeyCode::RightArrow);
}

struct Binding : Component {
  KeyCode key = KeyCode::None;
  template <class F>
  static void DeclareFields(F& f) {
    f("key", &Binding::key);
  }
};

TEST(KeyCodes, SceneFieldsReadKeysByName) {
  // The registered name, not the C++ type name, is what "type" in the JSON and the field path in
  // the error message use.
  TypeRegistry::Instance().Register<Binding>("KeyBinding");
  const testsupport::TempFolder folder;
  const std::filesystem::path root = folder.path();
  const std::string good = (root / "Good.json").string();
  const std::string bad = (root / "Bad.json").string();
  std::ofstream(good) << R"({"objects": [{"name": "Door", "components": [{"type": "KeyBinding", "key": "Down"}]}]})";
  std::ofstream(bad) << R"({"objects": [{"name": "Door", "components": [{"type": "KeyBinding", "key": "up"}]}]})";

  Assets assets(root.string());
  auto built = LoadSceneFile(assets, good);
  EXPECT_EQ(built.roots.at(0)->GetComponent<Binding>()->key, KeyCode::DownArrow);
  try {
    LoadSceneFile(assets, bad);
    ADD_FAILURE() << "accepted key 'up'";
  } catch (const SceneDataError& e) {
    // Matches a part of the message, leaving the text around it free. The part names the object,
    // the component field and the rejected value, so a bad scene file can be corrected from the
    // message alone.
    EXPECT_NE(std::string(e.what()).find("object 'Door': field 'KeyBinding.key': unknown key 'up'"), std::string::npos)
        << e.what();
  }
}

TEST(SdlKeyboard, ScancodesMapToKeys) {
  // The rows sample the ends of each key range. SDL places the 0 key after 9, both in the digit
  // row and on the keypad, so counting up from 0 would map digits wrongly. F13 stands for keys
  // without a KeyCode, which map to None.
  const std::pair<SDL_Scancode, KeyCode> table[] = {
      {SDL_SCANCODE_A, KeyCode::A},
      {SDL_SCANCODE_Z, KeyCode::Z},
      {SDL_SCANCODE_0, KeyCode::Digit0},
      {SDL_SCANCODE_1, KeyCode::Digit1},
      {SDL_SCANCODE_9, KeyCode::Digit9},
      {SDL_SCANCODE_F1, KeyCode::F1},
      {SDL_SCANCODE_F12, KeyCode::F12},
      {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
      {SDL_SCANCODE_KP_9, KeyCode::Keypad9},
      {SDL_SCANCODE_UP, KeyCode::UpArrow},
      {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
      {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
      {SDL_SCANCODE_RETURN, KeyCode::Return},
      {SDL_SCANCODE_F13, KeyCode::None},
  };
  for (const auto& [scancode, key] : table) EXPECT_EQ(KeyFromSdlScancode(scancode), key) << KeyName(key);
}

TEST(SdlKeyboard, KeyEventsFeedTheKeyboard) {
  World world;
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = SDL_SCANCODE_E;
  EXPECT_TRUE(FeedSdlKeyboardEvent(event));
  world.Step(1.0f / 60);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));

  // The event is reused, so its scancode is still E. The release goes through InputSystem and the
  // press went through the free function; both must reach the same keyboard.
  event.type = SDL_KEYUP;
  EXPECT_TRUE(world.Get<InputSystem>().HandleSdlEvent(&event));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // False tells the caller that the event was not a keyboard event and remains unhandled.
  EXPECT_FALSE(world.Get<InputSystem>().HandleSdlEvent(&motion));
  world.Step(1.0f / 60);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
  EXPECT_FALSE(Input::GetKey(KeyCode::E));
}

}  // namespace
}  // namespace engine
