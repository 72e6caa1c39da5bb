// towncat --screenshot (offscreen) and in a window under a virtual X server, with software GL: the PNG
// has the size asked for and shows a picture, not one flat colour; runs that draw report
// the times of their loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wshadow=local"
#endif
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "scenarios/GameRun.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

using testsupport::FindOnPath;
using testsupport::RunProcess;
using testsupport::TempFolder;
using testsupport::VirtualDisplayArgs;

// A headless run draws its picture without any display: with none named, the game takes
// SDL's offscreen driver (Mesa's EGL), so no X server is started or raced for.
testsupport::ProcessResult RunWithoutDisplay(const std::vector<std::string>& args) {
  return RunProcess(TOWNCAT_EXE, args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
}

// The game's assets with a small lit scene in place of the game scene, so the picture
// does not hang on the state of the town.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 3, -8], "rotation": [15, 0, 0]},
   "components": [{"type": "Camera"}]},
  {"name": "Sun", "transform": {"rotation": [50, -30, 0]}, "components": [{"type": "Light"}]},
  {"name": "Ground", "transform": {"scale": [40, 1, 40]},
   "components": [{"type": "MeshRenderer", "mesh": "Plane", "color": [0.3, 0.6, 0.3, 1]}]},
  {"name": "Box", "transform": {"position": [0, 1, 0]},
   "components": [{"type": "MeshRenderer", "mesh": "Box", "color": [0.9, 0.3, 0.2, 1]}]}]})";

void CopyAssetsWithSmallScene(const TempFolder& assets) {
  std::filesystem::copy(TOWNCAT_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  std::ofstream(assets / "scenes/Game.scene.json") << kScene;
}

struct ShotCase {
  friend void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::vector<std::string> extraArgs;
  int width, height;
  const char* file = "shot.png";  // the extension chooses the format
};

class Screenshot : public testing::TestWithParam<ShotCase> {};

TEST_P(Screenshot, HasTheSizeAskedForAndShowsThePicture) {
  TempFolder assets, data;
  CopyAssetsWithSmallScene(assets);
  const std::string png = data / GetParam().file;
  std::vector<std::string> args = {"--headless", "--seconds",   "0.2",          "--data-dir", data.path(),
                                   "--assets",   assets.path(), "--screenshot", png};
  args.insert(args.end(), GetParam().extraArgs.begin(), GetParam().extraArgs.end());
  const auto run = RunWithoutDisplay(args);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << "not a picture: " << png;
  const auto bytes = testsupport::ReadFileBytes(png);
  const bool jpeg = std::string(GetParam().file).ends_with(".jpg");
  EXPECT_EQ(bytes.at(0), jpeg ? 0xFF : 0x89) << "written as " << (jpeg ? "JPEG" : "PNG");
  EXPECT_EQ(width, GetParam().width);
  EXPECT_EQ(height, GetParam().height);
  std::set<std::uint32_t> colours;
  for (int i = 0; i < width * height && colours.size() < 3; ++i) {
    const stbi_uc* p = pixels + 4 * i;
    colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
  }
  stbi_image_free(pixels);
  EXPECT_GE(colours.size(), 3u) << "the picture is one flat colour, or nearly";
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screenshot,
                         testing::Values(ShotCase{"Default", {}, 1280, 720},
                                         ShotCase{"SizeFlag", {"--size", "640x360"}, 640, 360},
                                         ShotCase{"Jpeg", {"--size", "320x180"}, 320, 180, "shot.jpg"}),
                         [](const auto& p) { return std::string(p.param.name); });

struct LoopCase {
  const char* name;
  bool headless;        // and a screenshot, which makes it draw
  const char* seconds;  // game time for a little over a second of wall time
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class DrawingRun : public testing::TestWithParam<LoopCase> {};

// A run of more than a second of wall time, so the rate (counted after the first second)
// has iterations to count; it must end by itself, also in a window.
TEST_P(DrawingRun, EndsByItselfAndReportsItsWholeLoopTimes) {
  TempFolder assets, data;
  CopyAssetsWithSmallScene(assets);
  const std::string report = data / "report.json";
  std::vector<std::string> args = {"--seconds", GetParam().seconds, "--size",      "320x180",  "--data-dir",
                                   data.path(), "--assets",         assets.path(), "--report", report};
  testsupport::ProcessResult run;
  if (GetParam().headless) {
    args.insert(args.end(), {"--headless", "--screenshot", data / "shot.png"});
    run = RunWithoutDisplay(args);
  } else {
    const std::string xvfb = FindOnPath("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
    std::vector<std::string> inXvfb = VirtualDisplayArgs();
    inXvfb.push_back(TOWNCAT_EXE);
    inXvfb.insert(inXvfb.end(), args.begin(), args.end());
    run = RunProcess(xvfb, inXvfb);
  }
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json json = scenario::ReadReport(report);
  ASSERT_TRUE(json.contains("renderMs")) << json.dump(2);
  const nlohmann::json& render = json["renderMs"];
  EXPECT_GT(render["p50"].get<double>(), 0.0);
  EXPECT_GE(render["p99"].get<double>(), render["p50"].get<double>());
  EXPECT_GE(render["max"].get<double>(), render["p99"].get<double>());
  EXPECT_GT(render["fps"].get<double>(), 0.0);
  // A whole iteration holds its game step and more.
  EXPECT_GE(render["max"].get<double>(), json["frameMs"]["max"].get<double>());
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawingRun,
                         testing::Values(LoopCase{"Window", false, "1.5"}, LoopCase{"HeadlessScreenshot", true, "60"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DrawingRun, AHeadlessRunWithoutAPictureDrawsNothing) {
  TempFolder data;
  const std::string report = data / "report.json";
  const auto run =
      RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "0.2", "--data-dir", data.path(), "--report", report});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(scenario::ReadReport(report).contains("renderMs"));
}

TEST(Screenshot, AnUnwritablePathFailsWithAMessage) {
  TempFolder data;
  const auto run = RunWithoutDisplay(
      {"--headless", "--seconds", "0.1", "--data-dir", data.path(), "--screenshot", data / "no/such/folder/shot.png"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("cannot write the screenshot"), std::string::npos) << run.output;
}

}  // namespace
