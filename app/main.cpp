// towncat: the game. In a window by default; --headless runs it without one.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunReport.h"
#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/input/InputScript.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Quoted.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneDataError.h"
#include "engine/window/Window.h"
#include "game/GameTypes.h"
#include "game/save/ProgressSwap.h"
#include "game/save/UserDataService.h"
#if defined(__EMSCRIPTEN__)
#include "web/WebPage.h"
#endif

#if defined(TOWNCAT_SANITIZE)
// The sanitiser build checks for leaks at exit; the session bus library SDL opens under X
// keeps an allocation for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// Without this the leak checker lists the suppression it used after a run's last line, and a
// run that must stop with one line would print seven.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace {

// Printed alone after a bad argument, and followed by kFlags for --help. A new flag needs a branch
// in Parse and a place in both texts.
constexpr const char* kUsage =
    "usage: towncat [--headless] [--seconds N] [--seed S] [--dt D] [--data-dir DIR] [--scene NAME]\n"
    "               [--report FILE] [--assets DIR] [--input FILE] [--screenshot FILE.png|.jpg] [--size WxH]\n"
    "               [--floor-shading] [--record-sound FILE.wav] [--hang-limit SECONDS] [--version] [--help]";

constexpr const char* kFlags =
    "  --headless             run without a window; sound is mixed silently\n"
    "  --seconds N            run N seconds of game time, then quit the normal way (progress is saved)\n"
    "  --seed S               seed of the game's random generator\n"
    "  --dt D                 frame time of a headless run in seconds (default 1/60)\n"
    "  --data-dir DIR         keep everything of this run in DIR: save, settings, cache, log\n"
    "                         (default $TOWNCAT_DATA_DIR, else a folder of each kind: see below)\n"
    "  --scene NAME           go on to scene NAME (one of the asset folder's scenes) after start-up\n"
    "  --report FILE          write a JSON summary of the run at exit\n"
    "  --assets DIR           the asset folder (default $TOWNCAT_ASSETS_DIR, else ../share/towncat beside\n"
    "                         the program, else ../assets: the build tree's link to the source's)\n"
    "  --input FILE           play scripted input, one event a line\n"
    "  --screenshot FILE      save the last frame as PNG (.png) or JPEG (.jpg, .jpeg); also headless\n"
    "  --size WxH             the screenshot's and a fresh window's size (default 1280x720)\n"
    "  --floor-shading        the scene in one flat colour, no interface: a speed floor\n"
    "  --record-sound FILE    what the run played, as a 16-bit stereo WAV\n"
    "  --hang-limit SECONDS   stop a run whose game time stands still that long, saying where\n"
    "  --version              print the version and exit\n"
    "  --help                 print this help and exit (also -h)\n"
    "folders: saves in $XDG_DATA_HOME/towncat (~/.local/share/towncat), settings in $XDG_CONFIG_HOME/towncat\n"
    "  (~/.config/towncat), the navigation cache in $XDG_CACHE_HOME/towncat (~/.cache/towncat), the log in\n"
    "  $XDG_STATE_HOME/towncat (~/.local/state/towncat)\n"
    "exit status: 0 the run ended normally; 1 the game could not be shown, or its screenshot or report\n"
    "  not written; 2 bad arguments, scene data or input script, a data folder that cannot be used, or a\n"
    "  display that cannot be opened; 3 the last save failed, so the progress since the last good save\n"
    "  was not kept; 124 stopped by --hang-limit";

// The game ran, but what was played since the last good save is not on disk.
constexpr int kProgressNotKept = 3;

// What Parse makes of the command line: run goes to the engine, reportPath stays with main, where
// an empty one means no report.
struct Arguments {
  engine::RunOptions run;
  std::string reportPath;
};

// Thrown by the parsing functions and caught in main, which prints the message with the usage and
// ends with status 2. It is not a std::exception, so the handlers around the run would not catch
// it.
struct ArgumentError {
  std::string message;
};

// Reads the whole text as one finite number within min and max, both ends allowed, or throws
// ArgumentError naming the flag.
double ParseNumber(const std::string& flag, const std::string& text, double min, double max) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so end must be at the terminator: 12abc is
  // refused at the a. Empty text needs its own test, as end is at the terminator there too. NaN
  // needs isfinite, because both range comparisons are false for it.
  if (text.empty() || *end != '\0' || !std::isfinite(value) || value < min || value > max)
    throw ArgumentError{flag + " expects a number from " + std::to_string(min) + " to " + std::to_string(max) +
                        ", got " + engine::Quoted(text)};
  return value;
}

// A count or a seed: a fraction is refused, not cut off.
double ParseWholeNumber(const std::string& flag, const std::string& text, double min, double max) {
  const double value = ParseNumber(flag, text, min, max);
  // 2.5 has floor 2 and is refused; 2.0 passes. The casts print a bound as 16 rather than
  // 16.000000.
  if (value != std::floor(value))
    throw ArgumentError{flag + " expects a whole number from " + std::to_string(static_cast<long long>(min)) + " to " +
                        std::to_string(static_cast<long long>(max)) + ", got " + engine::Quoted(text)};
  return value;
}

// "1280x720"
void ParseSize(const std::string& flag, const std::string& text, engine::RunOptions& run) {
  // Splits at the first x: 1280x720 gives 1280 and 720. In 1280x720x2 the height text is 720x2,
  // which ParseNumber refuses at its x. A missing side leaves empty text, refused as well.
  const auto x = text.find('x');
  if (x == std::string::npos) throw ArgumentError{flag + " expects WIDTHxHEIGHT, got " + engine::Quoted(text)};
  run.screenshotWidth = static_cast<int>(ParseWholeNumber(flag + " width", text.substr(0, x), 16, 8192));
  run.screenshotHeight = static_cast<int>(ParseWholeNumber(flag + " height", text.substr(x + 1), 16, 8192));
}

// Goes through the arguments from left to right; a value flag given twice keeps its last value.
// --help and --version act on the spot, so an error before them is reported first and anything
// after them is not looked at.
Arguments Parse(int argc, char** argv) {
  Arguments args;
  std::vector<std::string> list(argv + 1, argv + argc);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // flag keeps referring to this element after value() moves i on, so messages still name the
    // flag.
    const std::string& flag = list[i];
    // An empty value would quietly stand for the default: refused like a missing one.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= list.size() || list[i + 1].empty()) throw ArgumentError{flag + " needs a value"};
      // Moving i here makes the loop skip the value: in --seed 7 --headless, i goes from 0 to 1
      // here and to 2 in the loop.
      return list[++i];
    };
    if (flag == "--headless") {
      args.run.headless = true;
    } else if (flag == "--seconds") {
      args.run.seconds = ParseNumber(flag, value(), 0, 1e7);
    } else if (flag == "--seed") {
      // The upper limit is 2^32 - 1, the largest value a uint32_t holds, and a double holds whole
      // numbers of that size exactly, so the cast loses nothing.
      args.run.seed = static_cast<std::uint32_t>(ParseWholeNumber(flag, value(), 0, 4294967295.0));
      // Kept apart from the value, so that a given seed of 0 differs from no seed.
      args.run.seeded = true;
    } else if (flag == "--dt") {
      args.run.dt = static_cast<float>(ParseNumber(flag, value(), 1e-4, 1.0));
    } else if (flag == "--data-dir") {
      args.run.dataDir = value();
    } else if (flag == "--assets") {
      args.run.assetsDir = value();
    } else if (flag == "--input") {
      args.run.inputScript = value();
    } else if (flag == "--scene") {
      args.run.scene = value();
    } else if (flag == "--report") {
      args.reportPath = value();
    } else if (flag == "--screenshot") {
      args.run.screenshot = value();
      // Checked here so that a wrong file ending is refused before the game starts, not after the
      // run.
      if (engine::ImageFormatOf(args.run.screenshot) == engine::ImageFormat::None)
        throw ArgumentError{flag + " expects a file ending in .png, .jpg or .jpeg, got " +
                            engine::Quoted(args.run.screenshot)};
    } else if (flag == "--size") {
      ParseSize(flag, value(), args.run);
    } else if (flag == "--record-sound") {
      args.run.soundRecording = value();
    } else if (flag == "--hang-limit") {
      args.run.hangLimit = ParseNumber(flag, value(), 0.1, 1e6);
    } else if (flag == "--floor-shading") {
      args.run.floorShading = true;
    } else if (flag == "--help" || flag == "-h") {
      std::printf("%s\n%s\n", kUsage, kFlags);
      std::exit(0);
    } else if (flag == "--version") {
      std::puts("towncat " TOWNCAT_VERSION);
      std::exit(0);
    } else {
      throw ArgumentError{"unknown argument " + engine::Quoted(flag)};
    }
  }
  return args;
}

// Written whole or not at all, and never into a FIFO or a device, which could hold the
// exit for ever. Returns why it was not written, or nothing.
std::optional<std::string> WriteReport(const std::string& path, const nlohmann::json& report) {
  // Only FileError becomes a returned reason; other exceptions pass to the caller.
  try {
    // Saved strings (skin names) need not be UTF-8: such bytes are written as replacement characters.
    engine::WriteFileAtomically(path, report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    return std::nullopt;
  } catch (const engine::FileError& e) {
    return e.what();
  }
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  try {
    args = Parse(argc, argv);
  } catch (const ArgumentError& e) {
    std::fprintf(stderr, "towncat: %s\n%s\n", e.message.c_str(), kUsage);
    return 2;
  }
  // With --headless the display is not asked about at all.
  if (!args.run.headless && !engine::Window::DisplayAvailable()) {
    std::fprintf(stderr, "towncat: no display found; run without a window: towncat --headless --seconds 60\n");
    return 2;
  }

  // Comes before the web branch, so both ways of running have the types registered.
  RegisterGameTypes();
#if defined(__EMSCRIPTEN__)
  return web::RunInPage(args.run);  // the browser owns the loop from here
#endif
  // Declared outside the try block because the report reads its stats after the run.
  engine::Application app(args.run);
  // The handler holds app by reference, which lives until main returns.
  app.SetNewGame([&app] { SwapProgress(app, [](UserDataService& progress) { return progress.StartNewGame(); }); });
  std::optional<UserData> record;
  std::string saveFailure;
  nlohmann::json live;
  bool screenshotSaved = true;
  try {
    app.Start();
    app.RunFrames();
    // The order matters: the live sections read objects that Shutdown takes away, so they are
    // gathered first. The record and the save failure are read after Shutdown, so they reflect the
    // last save.
    live = LiveSections(app.world());
    screenshotSaved = app.SaveScreenshot();
    app.Shutdown();
    if (auto* service = app.appContainer().TryResolve<UserDataService>()) {
      record = service->record;
      saveFailure = service->lastSaveFailure();
    }
  } catch (const engine::SceneDataError& e) {
    std::fprintf(stderr, "towncat: bad scene data: %s\n", e.what());
    return 2;
  } catch (const nlohmann::json::exception& e) {  // read outside the loaders, which name the file
    // This type does not derive from std::runtime_error, so the last handler would miss it.
    std::fprintf(stderr, "towncat: bad scene data: %s\n", e.what());
    return 2;
  } catch (const engine::DataFolderRefused& e) {
    std::fprintf(stderr, "towncat: %s\n", e.what());
    return 2;
  } catch (const engine::BadRunOption& e) {
    std::fprintf(stderr, "towncat: %s\n", e.what());
    return 2;
  } catch (const engine::InputScriptError& e) {
    std::fprintf(stderr, "towncat: bad input script: %s\n", e.what());
    return 2;
  } catch (const engine::AssetFolderNotFound& e) {
    std::fprintf(stderr, "towncat: %s\n", e.what());
    return 2;
  } catch (const engine::DisplayUnavailable& e) {
    std::fprintf(stderr, "towncat: %s; run without a window: towncat --headless --seconds 60\n", e.what());
    return 2;
  } catch (const std::runtime_error& e) {
    // Handlers are tried in order, so this general one stays last to leave the more exact messages
    // and status 2 to those above. Each handler returns at once, so a run that ends in one writes
    // no report.
    std::fprintf(stderr, "towncat: cannot show the game: %s\n", e.what());
    return 1;
  }
  // From here on a problem does not end main: each prints its line and the rest still runs, so a
  // failed screenshot does not keep the report from being written.
  int status = 0;
  if (!screenshotSaved) {
    std::fprintf(stderr, "towncat: cannot write the screenshot to %s\n", args.run.screenshot.c_str());
    status = 1;
  }
  if (!args.reportPath.empty()) {
    if (const auto why = WriteReport(args.reportPath, RunReport(app.stats(), live, record))) {
      std::fprintf(stderr, "towncat: report not written: %s\n", why->c_str());
      status = 1;
    }
  }
  if (!saveFailure.empty()) {
    std::fprintf(stderr, "towncat: progress since the last good save was not kept (%s)\n", saveFailure.c_str());
    // Set last, so 3 replaces a 1 from the screenshot or the report.
    status = kProgressNotKept;
  }
  return status;
}
