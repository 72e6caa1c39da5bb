// The pause menu's keyboard page names every key the keyboard's shortcuts use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/input/KeyboardFeed.h"
#include "engine/window/PauseMenu.h"

namespace engine {
namespace {

TEST(KeyboardPage, ListsEveryShortcutKey) {
  const auto& devices = PauseMenu::DeviceControlList();
  const auto page = std::find_if(devices.begin(), devices.end(),
                                 [](const PauseMenu::DeviceControls& d) { return std::string(d.device) == "Keyboard and mouse"; });
  ASSERT_NE(page, devices.end());
  // Whole words only: "F" must not be found inside "F11".
  std::set<std::string> words;
  for (const auto& line : page->lines) {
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
  for (const KeyboardFeed::Binding& b : KeyboardFeed::kBindings)
    EXPECT_TRUE(words.contains(std::string(KeyName(b.key)))) << KeyName(b.key) << " for " << b.button;
}

}  // namespace
}  // namespace engine
