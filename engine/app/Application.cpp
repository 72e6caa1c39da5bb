#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>

#include "engine/app/HangGuard.h"
#include "engine/app/PlayerChoices.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSettings.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/input/ControlsHelp.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FolderMove.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneNames.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Display.h"

namespace engine {
namespace {
// Taken while the program's static objects are made, before main: the start-up figure counts from here.
const LoopTimes::Clock::time_point g_programStart = LoopTimes::Clock::now();
}  // namespace
namespace {
Application* g_current = nullptr;
constexpr float kLongestFrame = 0.1f;

// SIGINT, SIGTERM or SIGHUP (the terminal closed) asks the run to end through the normal
// path, which saves. A second one ends the process at once (the handler resets itself),
// for a run that is stuck.
constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t g_quitSignal = 0;
void OnQuitSignal(int signal) { g_quitSignal = signal; }

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (const int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}
}  // namespace

Application::Application(RunOptions options) : options_(std::move(options)) {
  if (options_.hangLimit > 0) hangGuard_ = std::make_unique<HangGuard>(options_.hangLimit);
  g_current = this;
}

Application::~Application() {
  Shutdown();
  if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }
Container& Application::appContainer() { return *appContainer_; }
World& Application::world() { return *world_; }
SceneManager& Application::scenes() { return *scenes_; }

void Application::Start() {
  if (!options_.dataDir.empty()) DataFolder::SetPath(options_.dataDir);
  const UserFolders& folders = DataFolder::Folders();
  for (const std::string& folder : folders.Distinct()) {
    DataFolder::CheckIsPrivate(folder, folders.KindOf(folder));
    folderLocks_.push_back(std::make_unique<DataFolderLock>(folder, folders.KindOf(folder)));
  }
  const std::vector<std::string> moved = MoveToUserFolders(folders);
  Log::OpenFile(folders.state + "/towncat.log");
  for (const std::string& line : moved) Log::Info(line);
  for (const std::string& folder : folders.Distinct())
    if (const int removed = RemoveStaleTemporaries(folder); removed > 0)
      Log::Info("removed " + std::to_string(removed) + " unfinished temporary file(s) that a stopped run left in " +
                folder);
  if (options_.seeded) Random::InitState(options_.seed);

  assets_ = std::make_unique<Assets>(options_.assetsDir.empty() ? Assets::DefaultRoot() : options_.assetsDir);
  const ProjectSettings project = ProjectSettings::Load(*assets_);
  // Named now, before anything runs, rather than at the end of the first frame, when
  // start-up goes on to it.
  if (!options_.scene.empty() && !IsSceneName(assets_->root(), options_.scene))
    throw BadRunOption("--scene: " + UnknownSceneMessage(assets_->root(), options_.scene));
  world_ = std::make_unique<World>();
  // Read before anything is built, so that a bad script stops the run at once.
  if (!options_.inputScript.empty()) world_->Get<InputSystem>().PlayScript(InputScript::LoadFile(options_.inputScript));
  BuildPauseMenu();
  if (!options_.headless || !options_.screenshot.empty()) OpenDisplay(project);
  ApplyChoices();
  AudioDevice::Instance().RecordTo(options_.soundRecording);
  // Headless, sound is still mixed (to no device, following game time) so that it runs as
  // in a window; at the clips' own rate unless it is recorded.
  if (options_.headless)
    AudioDevice::Instance().Open(AudioOutput::Silent,
                                 options_.soundRecording.empty() ? AudioDevice::kClipRate : AudioDevice::kSilentRate);
  appContainer_ = std::make_unique<Container>();
  if (!project.contextTemplate.empty()) BuildAppContainer(project.contextTemplate);
  scenes_ = std::make_unique<SceneManager>(*world_, *assets_, *appContainer_, project.scenes);
  started_ = true;
  // After the window is open: SDL may have put handlers of its own in place.
  CatchQuitSignals();
  const std::string& startUp = project.scenes.front();
  if (!options_.scene.empty() && options_.scene != startUp) scenes_->SetStartScene(options_.scene);
  scenes_->LoadSceneNow(startUp);
}

void Application::BuildAppContainer(const std::string& contextTemplate) {
  auto copies = CloneTree(assets_->GetTemplate(contextTemplate).root());
  GameObject* root = copies.front().get();
  world_->Adopt(std::move(copies), false);
  world_->DontDestroyOnLoad(root);
  const std::string file = assets_->PathOf("templates/" + contextTemplate + ".json");
  for (Installer* installer : root->GetComponentsInChildren<Installer>(true))
    InjectOrFail(file, *installer, [&] { installer->InstallBindings(*appContainer_); });
  for (Component* c : root->GetComponentsInChildren<Component>(true))
    InjectOrFail(file, *c, [&] { appContainer_->Inject(*c); });
  world_->Wake({root});
}

void Application::BuildPauseMenu() {
  PauseMenu::Actions menu;
  menu.restartScene = [this] { scenes_->LoadScene(scenes_->activeSceneName()); };
  menu.quit = [this] { Quit(); };
  menu.setVolume = &SoundSettings::SetVolume;
  menu.setMusicVolume = &SoundSettings::SetMusicVolume;
  menu.setMouseSensitivity = [this](float sensitivity) {
    PlayerChoices::SetMouseSensitivity(sensitivity);
    ApplyChoices();
  };
  menu.setInvertLook = [this](bool invert) {
    PlayerChoices::SetInvertLook(invert);
    ApplyChoices();
  };
  menu.setInterfaceScale = [this](float scale) {
    PlayerChoices::SetInterfaceScale(scale);
    ApplyChoices();
  };
  menu.newGame = [this] {
    if (newGame_) newGame_();
  };
  menu.downloadSave = downloadSave_;
  menu.uploadSave = uploadSave_;
  pauseMenu_ = std::make_unique<PauseMenu>(std::move(menu), SoundSettings::Volume(), SoundSettings::MusicVolume());
  KeyBindings& keys = world_->Get<InputSystem>().keyBindings();
  keys.LoadStored();
  pauseMenu_->SetKeyBindings(&keys);
  pauseMenu_->SetControlsHelp(ControlsHelp::GameHelp());
  pauseMenu_->SetChoices(PlayerChoices::Load());
  SoundSettings::Apply();
}

void Application::ClosePauseMenu() {
  if (pauseMenu_) pauseMenu_->Close();
}

void Application::PauseNow() {
  if (!pauseMenu_) return;
  if (!pauseMenu_->isOpen()) pauseMenu_->Open();
  AudioDevice::Instance().Pause(AudioPause::Menu);
}

void Application::ApplyChoices() {
  const PauseMenu::Choices choices = PlayerChoices::Load();
  world_->Get<UiSystem>().SetInterfaceScale(choices.interfaceScale);
  if (display_) display_->SetLook(choices.mouseSensitivity, choices.invertLook);
}

void Application::OpenDisplay(const ProjectSettings& project) {
  DisplayOptions display;
  display.title = project.title;
  display.icon = project.icon.empty() ? "" : assets_->PathOf(project.icon);
  display.font = project.font;
  display.visible = !options_.headless;
  display.width = options_.screenshotWidth;
  display.height = options_.screenshotHeight;
  display.floorShading = options_.floorShading;
  display_ = std::make_unique<Display>(*world_, display, *pauseMenu_);
  ApplyChoices();
}

void Application::Frame() { StepFrame(options_.dt); }

void Application::StepFrame(float dt) {
  const auto begin = std::chrono::steady_clock::now();
  world_->Step(dt);
  // A window's Escape is taken by the menu before the game's input sees it, so one the
  // game's input saw was pressed by the input script: it reaches the menu here.
  if (Input::GetKeyDown(KeyCode::Escape)) pauseMenu_->Press(PauseMenu::Key::Toggle);
  const auto end = std::chrono::steady_clock::now();
  stats_.frameMs.AddMs(std::chrono::duration<double, std::milli>(end - begin).count());
  ++stats_.frames;
  stats_.gameTime = world_->clock().time;
  if (hangGuard_) hangGuard_->FrameDone(scenes_->activeSceneName(), stats_.gameTime);
}

bool Application::TimeIsUp() const { return options_.seconds > 0 && world_->clock().time + 1e-9 >= options_.seconds; }

void Application::RunFrames() {
  if (display_ && !options_.headless) return RunInWindow();
  if (display_) return RunDrawingHeadless();
  while (HeadlessRunGoesOn()) {
    Frame();
    NoteStart();
  }
}

bool Application::HeadlessRunGoesOn() {
  if (QuitRequested() || TimeIsUp()) return false;
  if (!pauseMenu_->isOpen()) return true;
  // The script's times are game times, which stand still under the menu: nothing can close it.
  Log::Info("the input script opened the pause menu; without a window nothing can close it, so the run ends here");
  return false;
}

bool Application::QuitRequested() {
  if (g_quitSignal != 0 && !quitRequested_) {
    Log::Info(std::string("stopping on ") + SignalName(g_quitSignal));
    quitRequested_ = true;
  }
  return quitRequested_;
}

void Application::RunInWindow() {
  while (WindowFrame()) {
  }
}

bool Application::WindowFrame() {
  using Clock = LoopTimes::Clock;
  if (QuitRequested() || TimeIsUp()) return false;
  const auto begin = Clock::now();
  if (!lastWindowFrame_) lastWindowFrame_ = begin;
  if (!display_->PumpEvents()) return false;
  const auto now = Clock::now();
  // Time spent in the pause menu is not game time; a stall (window dragged, machine
  // asleep) counts as one long frame at most, so the game does not leap ahead.
  const float dt = std::min(std::chrono::duration<float>(now - *lastWindowFrame_).count(), kLongestFrame);
  // Nothing is heard from a window the player has left, whatever the menu does meanwhile.
  if (display_->inBackground())
    AudioDevice::Instance().Pause(AudioPause::FocusLost);
  else
    AudioDevice::Instance().Resume(AudioPause::FocusLost);
  if (display_->paused()) {
    AudioDevice::Instance().Pause(AudioPause::Menu);
  } else {
    AudioDevice::Instance().Resume(AudioPause::Menu);
    StepFrame(dt);
  }
  lastWindowFrame_ = now;
  display_->ShowLastAndDraw();
  stats_.renderMs.Add(begin, Clock::now());
  NoteStart();
  // Opened once the first frame is up: SDL's probe for a missing sound card can wait a
  // tenth of a second. The sources already playing get their voices on the next frame.
  if (!soundOpened_) {
    soundOpened_ = true;
    AudioDevice::Instance().Open();
  }
  return true;
}

void Application::NoteStart() {
  if (stats_.startMs == 0)
    stats_.startMs = std::chrono::duration<double, std::milli>(LoopTimes::Clock::now() - g_programStart).count();
}

void Application::RunDrawingHeadless() {
  // Frames of dt as headless, each drawn into the hidden window as a window run would, so
  // that a screenshot run also measures what drawing costs.
  while (HeadlessRunGoesOn()) {
    const auto begin = LoopTimes::Clock::now();
    Frame();
    display_->ShowLastAndDraw();
    stats_.renderMs.Add(begin, LoopTimes::Clock::now());
    NoteStart();
  }
}

bool Application::SaveScreenshot() {
  if (options_.screenshot.empty()) return true;
  return display_ && display_->SaveScreenshot(options_.screenshot, options_.screenshotWidth, options_.screenshotHeight);
}

void Application::Shutdown() {
  if (shutDown_ || !started_) return;
  shutDown_ = true;
  stats_.scene = scenes_->activeSceneName();
  scenes_->UnloadActiveScene();
  world_->DestroyImmediateAll(false);
  appContainer_->Dispose();
  AudioDevice::Instance().Close();
  display_.reset();
  Log::CloseFile();
}

}  // namespace engine
