#pragma once
// Runs the game: its folders (data, config, cache, state) and log, assets and project settings, the world, the
// app-wide container built from the context template, the start scene, the frame
// loop, and the normal shutdown (scene disabled and destroyed, app-wide container
// disposed).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/LoopTimes.h"
#include "engine/platform/TimeHistogram.h"

namespace engine {

class Assets;
class Container;
class DataFolderLock;
class Display;
class PauseMenu;
struct ProjectSettings;
class SceneManager;
class HangGuard;
class World;

// A run option that cannot be used (a --scene that is not one of the asset folder's scenes).
struct BadRunOption : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RunOptions {
  bool headless = false;  // no window and no GL: frames of dt as fast as they go
  double seconds = 0;     // game time to run; 0 = until asked to quit
  std::uint32_t seed = 0;
  bool seeded = false;
  float dt = 1.0f / 60.0f;
  std::string dataDir;
  std::string assetsDir;
  // The scene start-up goes on to instead of its own choice. The first scene of the build
  // list (start-up) always runs first, so that the saved progress is loaded.
  std::string scene;
  std::string inputScript;  // scripted input played from the start (one event a line)
  std::string screenshot;  // a PNG of the last frame goes here (also headless: every frame is drawn in a hidden window)
  int screenshotWidth = 1280;
  int screenshotHeight = 720;
  std::string soundRecording;  // the mixed output goes to this WAV file at the end
  bool floorShading = false;   // draw the scene flat and without interface (bench/render-fps's content floor)
  double hangLimit =
      0;  // wall-clock seconds without game time passing after which the run is stopped (HangGuard); 0 = none
};

struct RunStats {
  long long frames = 0;
  double gameTime = 0;
  TimeHistogram frameMs;  // time spent in each frame of the frame loop
  LoopTimes renderMs;     // whole iterations of a loop that draws (window or screenshot runs)
  std::string scene;      // the active scene at the end
  double startMs = 0;     // from the program's start to the end of its first frame (drawn, where it draws)

  // The frame time that p (0..1) of the frames stay within (nearest rank, to the
  // histogram's 1%); 0 without frames.
  double FrameMsPercentile(double p) const { return frameMs.PercentileMs(p); }
  double MaxFrameMs() const { return frameMs.MaxMs(); }
};

class Application {
 public:
  explicit Application(RunOptions options);
  ~Application();

  // Sets everything up and loads the start scene; throws SceneDataError on bad data,
  // BadRunOption on an option that cannot be used, DataFolderRefused when one of the
  // run's folders is not the user's own or cannot be locked (DataFolderInUse: another
  // game runs on it), AssetFolderNotFound when no asset folder is found,
  // DisplayUnavailable when a window has no display, std::runtime_error when the window
  // cannot be opened. Files an older game kept in the data folder move to the folders of
  // their kind, and leftover temporary files of a stopped run are cleared from each.
  void Start();
  // Runs frames until the time is up or Quit is called (or the window is closed, or
  // SIGINT, SIGTERM or SIGHUP arrives). With a
  // window, frames follow the clock and the display; headless, each is dt long.
  void RunFrames();
  // One headless frame of the loop.
  void Frame();
  // One turn of the window's loop (RunFrames with a window repeats it): events, a step
  // unless paused, the frame drawn. False once the run is to end. A browser page, which
  // owns its loop, calls it at each animation frame.
  bool WindowFrame();
  // Writes the screenshot asked for, if any; false if it could not be written.
  bool SaveScreenshot();
  void Quit() { quitRequested_ = true; }
  // What the pause menu's "New game" does, once the player confirmed it (the game's to say).
  void SetNewGame(std::function<void()> newGame) { newGame_ = std::move(newGame); }
  // The pause menu's buttons that carry the save file to and from another copy of the game,
  // where the player has no folder to take it from (a browser page); set before Start.
  void SetSaveFileTransfer(std::function<void()> download, std::function<void()> upload) {
    downloadSave_ = std::move(download);
    uploadSave_ = std::move(upload);
  }
  // Closes the pause menu, if it is open: the game goes on.
  void ClosePauseMenu();
  // Opens the pause menu and stops the sound now, between frames: a browser page that is
  // hidden gets no frames until it is shown again, while its sound would play on.
  void PauseNow();
  // The normal end of a run. Called by the destructor if not before.
  void Shutdown();

  Container& appContainer();
  World& world();
  SceneManager& scenes();
  const RunStats& stats() const { return stats_; }
  // Frame times from here on only (a benchmark leaves out the start-up frames).
  void ForgetFrameTimes() { stats_.frameMs = {}; }
  static Application* Current();

 private:
  void BuildAppContainer(const std::string& contextTemplate);
  void BuildPauseMenu();
  // The player's stored choices (mouse look, interface scale) handed to the display and the interface.
  void ApplyChoices();
  void OpenDisplay(const ProjectSettings& project);
  bool HeadlessRunGoesOn();
  void RunInWindow();
  void RunDrawingHeadless();
  // Notes the time from the program's start to the end of its first frame (RunStats::startMs).
  void NoteStart();
  void StepFrame(float dt);
  bool TimeIsUp() const;
  bool QuitRequested();

  RunOptions options_;
  std::unique_ptr<HangGuard> hangGuard_;                      // first: it watches the whole run
  std::vector<std::unique_ptr<DataFolderLock>> folderLocks_;  // each folder of the run's, held for the whole run
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Container> appContainer_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<PauseMenu> pauseMenu_;  // also headless: a scripted Escape opens it there too
  std::unique_ptr<Display> display_;      // with a window or for a screenshot; goes before the world
  std::function<void()> newGame_;
  std::function<void()> downloadSave_, uploadSave_;
  RunStats stats_;
  bool started_ = false;
  bool shutDown_ = false;
  bool quitRequested_ = false;
  bool soundOpened_ = false;  // a window's sound device, opened after its first frame
  std::optional<LoopTimes::Clock::time_point> lastWindowFrame_;
};

}  // namespace engine
