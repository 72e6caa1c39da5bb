#include "web/WebPage.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "RunReport.h"
#include "game/save/UserDataService.h"
#include "engine/di/Container.h"

namespace web {
namespace {

// Lives as long as the page: the browser calls its frames after main has returned.
std::unique_ptr<engine::Application> g_app;
bool g_running = false;
std::string g_report = "{}";  // the last report made

extern "C" void towncat_show_failure(const char* message);  // web/towncat-library.js

void Fail(const std::string& message) {
  std::fprintf(stderr, "towncat: %s\n", message.c_str());
  towncat_show_failure(message.c_str());
}

std::optional<UserData> SavedRecord() {
  if (auto* service = g_app->appContainer().TryResolve<UserDataService>()) return service->UserData;
  return std::nullopt;
}

void MakeReport(const nlohmann::json& live, const std::optional<UserData>& record) {
  g_report = RunReport(g_app->stats(), live, record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// As the desktop game ends a run: what was live before the scene goes, the record after the last save.
void EndRun() {
  emscripten_cancel_main_loop();
  g_running = false;
  const nlohmann::json live = LiveSections(g_app->world());
  g_app->Shutdown();
  MakeReport(live, SavedRecord());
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

}  // namespace

int RunInPage(const engine::RunOptions& options) {
  g_app = std::make_unique<engine::Application>(options);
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
