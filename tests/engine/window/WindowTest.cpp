// The window keeps its size and fullscreen state in the stored settings. Runs on SDL's
// offscreen driver where there is no display; skipped where no GL context can be had.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/Settings.h"
#include "engine/window/Window.h"
#include "support/TestDataFolder.h"

namespace engine {
namespace {

struct StoredWindow : testing::Test {
  void SetUp() override {
    testsupport::ClearTestDataFolder();
    Settings::Reload();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // never a real window on the tester's screen
  }
  void TearDown() override {
    testsupport::ClearTestDataFolder();
    Settings::Reload();
  }
  static std::unique_ptr<Window> Open(int width, int height, bool remember = true) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.remember = remember;
    return std::make_unique<Window>(options);
  }
};

TEST_F(StoredWindow, ComesBackAtTheSizeAndStateItWasLeftIn) {
  std::unique_ptr<Window> window;
  try {
    window = Open(900, 500);
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << "no GL context here: " << e.what();
  }
  EXPECT_EQ(window->drawableSize().x, 900) << "first run: the size asked for";
  window->SetFullscreen(true);
  const bool fullscreenWorks = window->fullscreen();
  window.reset();
  EXPECT_EQ(Settings::GetInt("Window.Width"), 900);
  EXPECT_EQ(Settings::GetInt("Window.Height"), 500);
  EXPECT_EQ(Settings::GetInt("Window.Fullscreen"), fullscreenWorks ? 1 : 0);

  Settings::SetInt("Window.Fullscreen", 0);
  window = Open(1280, 720);
  EXPECT_EQ(window->drawableSize().x, 900) << "the stored size wins over the default";
  EXPECT_EQ(window->drawableSize().y, 500);
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(StoredWindow, StoredNonsenseIsClampedAndHiddenWindowsForgetNothing) {
  Settings::SetInt("Window.Width", -5);
  Settings::SetInt("Window.Height", 1 << 30);
  std::unique_ptr<Window> window;
  try {
    window = Open(640, 360);
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << "no GL context here: " << e.what();
  }
  EXPECT_GE(window->drawableSize().x, 160);
  EXPECT_LE(window->drawableSize().y, 16384);
  window = Open(320, 200, false);  // what a screenshot window does
  EXPECT_EQ(window->drawableSize().x, 320);
  window.reset();
  EXPECT_EQ(Settings::GetInt("Window.Width"), 160) << "the clamped size of the first window stays stored";
}

}  // namespace
}  // namespace engine
