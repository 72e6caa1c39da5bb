// The window keeps its size and fullscreen state in the stored settings. Runs on SDL's
// offscreen driver where there is no display; skipped where no GL context can be had.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/window/Window.h"
#include "support/TestDataFolder.h"

namespace engine {
namespace {

// Fixture that gives each test empty stored settings and SDL's offscreen driver. The folder is
// cleared before the reload, in SetUp and TearDown alike, so that values read earlier are not kept
// in memory for the next test. Windows come from Open(), and the tests destroy them before
// checking what was stored.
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
    // Throws std::runtime_error where no GL context can be made; the tests turn that into a skip.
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
  // The driver may refuse fullscreen, so the stored flag is compared with what the window
  // reported, not with what was asked.
  const bool fullscreenWorks = window->fullscreen();
  window.reset();
  EXPECT_EQ(Settings::GetInt("Window.Width"), 900);
  EXPECT_EQ(Settings::GetInt("Window.Height"), 500);
  EXPECT_EQ(Settings::GetInt("Window.Fullscreen"), fullscreenWorks ? 1 : 0);

  // Cleared so that the second window opens at the stored size and not in fullscreen.
  Settings::SetInt("Window.Fullscreen", 0);
  // A default unlike the stored 900 by 500 shows which of the two was used.
  window = Open(1280, 720);
  EXPECT_EQ(window->drawableSize().x, 900) << "the stored size wins over the default";
  EXPECT_EQ(window->drawableSize().y, 500);
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(StoredWindow, StoredNonsenseIsClampedAndHiddenWindowsForgetNothing) {
  // One value below the range and one above it: -5 must come up to 160, and 1 << 30 (1073741824)
  // down to at most 16384.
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
  // The new window is built before the assignment destroys the first, so both exist for a moment.
  // The first then leaves its width of 160 in the settings. Had the second one stored its own on
  // closing, the last check would find 320.
  window = Open(320, 200, false);  // what a screenshot window does
  EXPECT_EQ(window->drawableSize().x, 320);
  window.reset();
  EXPECT_EQ(Settings::GetInt("Window.Width"), 160) << "the clamped size of the first window stays stored";
}

struct FocusCase {
  const char* name;
  std::vector<SDL_WindowEventID> events;  // in the order the window gets them
  bool inBackground;
};
// googletest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class WindowFocus : public StoredWindow, public testing::WithParamInterface<FocusCase> {};

TEST_P(WindowFocus, KnowsWhenThePlayerHasTurnedAway) {
  std::unique_ptr<Window> window;
  try {
    window = Open(320, 180, false);
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << "no GL context here: " << e.what();
  }
  // Flushing comes after opening, so it also drops events queued by this window's own creation.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the windows of other tests left
  window->PollEvents([](const SDL_Event&) {});
  EXPECT_FALSE(window->inBackground()) << "a fresh window is in front";
  for (const SDL_WindowEventID kind : GetParam().events) {
    // Zeroed, so windowID is 0, which is no real window's id in SDL.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(kind);
    SDL_PushEvent(&event);
  }
  window->PollEvents([](const SDL_Event&) {});
  EXPECT_EQ(window->inBackground(), GetParam().inBackground);
}

// Losing focus, being minimised or being hidden each put the window in the background. Being
// restored does not bring it back by itself: Minimised then Restored stays true, while FocusLost
// then FocusGained ends false. The names become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Window, WindowFocus,
    testing::Values(FocusCase{"FocusLost", {SDL_WINDOWEVENT_FOCUS_LOST}, true},
                    FocusCase{"Minimised", {SDL_WINDOWEVENT_MINIMIZED}, true},
                    FocusCase{"Hidden", {SDL_WINDOWEVENT_HIDDEN}, true},
                    FocusCase{"FocusBack", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
                    FocusCase{"RestoredButNotYetFocused", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true},
                    FocusCase{"OtherEventsChangeNothing", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_RESIZED}, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
