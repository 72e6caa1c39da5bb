// The pause menu's keyboard help names every key the game's buttons use by default.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "Scripts/Input/GameKeyBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/window/PauseMenu.h"

namespace {

// Whole words only: "F" must not be found inside "F11".
std::set<std::string> WordsOf(const std::vector<engine::PauseMenu::ControlLine>& lines) {
  std::set<std::string> words;
  for (const auto& line : lines) {
    std::string word;
    for (const char* c = line.input;; ++c) {
      if (*c != '\0' && std::isalnum(static_cast<unsigned char>(*c))) {
        word += *c;
        continue;
      }
      if (!word.empty()) words.insert(word);
      word.clear();
      if (*c == '\0') break;
    }
  }
  return words;
}

TEST(ControlsPage, TheKeyboardPageNamesEveryDefaultButtonKey) {
  const engine::PauseMenu::DeviceControls* keyboard = nullptr;
  for (const auto& device : engine::PauseMenu::DeviceControlList())
    if (std::string(device.device) == "Keyboard and mouse") keyboard = &device;
  ASSERT_NE(keyboard, nullptr);
  const auto words = WordsOf(keyboard->lines);
  for (const engine::KeyAction& action : GameKeyBindings()) {
    if (action.button == nullptr) continue;
    for (engine::KeyCode key : action.defaults) {
      if (key == engine::KeyCode::None) continue;
      EXPECT_TRUE(words.contains(std::string(engine::KeyName(key)))) << engine::KeyName(key) << " for " << action.name;
    }
  }
}

}  // namespace
