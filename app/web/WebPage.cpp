#include "web/WebPage.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "RunReport.h"
#include "engine/di/Container.h"
#include "engine/platform/DataFile.h"
#include "game/save/ProgressSwap.h"
#include "game/save/UserDataService.h"
#include "web/PageFiles.h"

namespace web {
namespace {

// Lives as long as the page: the browser calls its frames after main has returned.
std::unique_ptr<engine::Application> g_app;
bool g_running = false;
std::string g_report = "{}";  // the last report made

extern "C" {  // web/towncat-library.js
void towncat_show_failure(const char* message);
void towncat_show_end(const char* message);
}

void Fail(const std::string& message) {
  std::fprintf(stderr, "towncat: %s\n", message.c_str());
  towncat_show_failure(message.c_str());
}

UserDataService* Progress() { return g_app->appContainer().TryResolve<UserDataService>(); }

std::optional<UserData> SavedRecord() {
  if (auto* service = Progress()) return service->record;
  return std::nullopt;
}

void MakeReport(const nlohmann::json& live, const std::optional<UserData>& record) {
  g_report = RunReport(g_app->stats(), live, record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// As the desktop game ends a run (Quit, or the page's ?seconds): what was live before the
// scene goes, the record after the last save. The page then says so, where the desktop
// game's window would close.
void EndRun() {
  emscripten_cancel_main_loop();
  g_running = false;
  const nlohmann::json live = LiveSections(g_app->world());
  g_app->Shutdown();
  MakeReport(live, SavedRecord());
  const UserDataService* progress = Progress();
  const std::string failure = progress ? progress->lastSaveFailure() : std::string();
  const std::string kept = failure.empty() ? "Your progress is saved."
                                           : "The progress since the last good save was not kept (" + failure + ").";
  towncat_show_end(("Town Cat has ended. " + kept + " Reload the page to play again.").c_str());
}

void BrowserFrame() {
  try {
    if (!g_app->WindowFrame()) EndRun();
  } catch (const std::exception& e) {
    emscripten_cancel_main_loop();
    g_running = false;
    Fail(std::string("the game stopped: ") + e.what());
  }
}

void OfferSaveFile() {
  if (UserDataService* progress = Progress()) OfferFile(progress->SaveFileNow(), "Data.ws");
}

}  // namespace

int RunInPage(const engine::RunOptions& options) {
  g_app = std::make_unique<engine::Application>(options);
  g_app->SetNewGame([] { SwapProgress(*g_app, [](UserDataService& progress) { return progress.StartNewGame(); }); });
  g_app->SetSaveFileTransfer(OfferSaveFile, ChooseFile);
  try {
    g_app->Start();
  } catch (const std::exception& e) {
    Fail(std::string("the game cannot start: ") + e.what());
    return 2;
  }
  g_running = true;
  // 0: at the page's animation frames; true: main ends here, the loop goes on.
  emscripten_set_main_loop(BrowserFrame, 0, true);
  return 0;
}

}  // namespace web

const char* towncat_report() {
  if (web::g_running) web::MakeReport(LiveSections(web::g_app->world()), web::SavedRecord());
  return web::g_report.c_str();
}

void towncat_page_hidden() {
  if (!web::g_running) return;
  web::g_app->PauseNow();
  if (UserDataService* progress = web::Progress()) progress->SaveProgress();
}

int towncat_largest_save_file() { return static_cast<int>(engine::MaxBytesOf(engine::DataKind::SavedProgress)); }

int towncat_upload_save(const unsigned char* bytes, int size, const char* fileName) {
  if (!web::g_running) return 0;
  const std::span<const unsigned char> file(bytes, static_cast<std::size_t>(size > 0 ? size : 0));
  UploadOutcome outcome;
  try {
    outcome = TakeOverUpload(*web::g_app, file, fileName);
  } catch (const std::exception& e) {  // the start-up scene failed to load again
    emscripten_cancel_main_loop();
    web::g_running = false;
    web::Fail(std::string("the game stopped: ") + e.what());
    return 0;
  }
  web::ShowNotice(outcome.message);
  return outcome.loaded ? 1 : 0;
}
