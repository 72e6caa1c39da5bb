// Where a run finds its assets: the flag, the environment, then the installed layout
// and the build tree beside the program, never a path fixed at build time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/scene/AssetFolder.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// The first four values double as indexes into the array of expected folders in the test, so their
// order must match it. None has no entry there and has to be handled before the lookup.
enum class Found { Chosen, Environment, Installed, BuildTree, None };

struct AssetFolderCase {
  const char* name;
  bool chosen;       // --assets names a folder
  bool environment;  // $TOWNCAT_ASSETS_DIR names one
  bool installed;    // <prefix>/share/towncat holds project.json
  bool buildTree;    // <prefix>/assets holds project.json
  Found expected;
};
void PrintTo(const AssetFolderCase& c, std::ostream* os) { *os << c.name; }

class AssetFolderLookup : public testing::TestWithParam<AssetFolderCase> {
 protected:
  // Makes a folder count as an asset folder: what marks it is project.json, and "{}" is content
  // enough for the lookup.
  static void Holding(const std::string& folder) {
    fs::create_directories(folder);
    std::ofstream(folder + "/project.json") << "{}";
  }
  TempFolder prefix_;
};

TEST_P(AssetFolderLookup, TakesTheFirstPlaceThatHoldsAssets) {
  const AssetFolderCase& c = GetParam();
  fs::create_directories(prefix_ / "bin");
  // No file is made at this path. The places to look are worked out from where a program in bin
  // would sit, one level below the prefix.
  const std::string program = prefix_ / "bin/towncat";
  if (c.installed) Holding(prefix_ / "share/towncat");
  if (c.buildTree) Holding(prefix_ / "assets");
  // A folder of the right name without project.json is not an asset folder.
  if (!c.installed) fs::create_directories(prefix_ / "share/towncat");
  const std::string chosen = c.chosen ? "/chosen/assets" : "";
  const char* environment = c.environment ? "/environment/assets" : "";
  // Handled first, because None would index one past the end of the four expected folders. The
  // message must name both places looked at and the flag that overrides them.
  if (c.expected == Found::None) {
    try {
      engine::ChooseAssetFolder(chosen, environment, program);
      FAIL() << "found an asset folder where there is none";
    } catch (const engine::AssetFolderNotFound& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(prefix_ / "share/towncat"), std::string::npos) << message;
      EXPECT_NE(message.find(prefix_ / "assets"), std::string::npos) << message;
      EXPECT_NE(message.find("--assets DIR"), std::string::npos) << message;
    }
    return;
  }
  // The first two folders are not created, so a folder named by flag or environment is expected
  // back as given. EnvironmentOverridesThePlaces has index 1 and expects "/environment/assets",
  // although both places under the prefix hold project.json.
  const std::string expected[] = {"/chosen/assets", "/environment/assets", prefix_ / "share/towncat",
                                  prefix_ / "assets"};
  EXPECT_EQ(engine::ChooseAssetFolder(chosen, environment, program), expected[static_cast<int>(c.expected)]);
}

INSTANTIATE_TEST_SUITE_P(
    Places, AssetFolderLookup,
    testing::Values(AssetFolderCase{"Installed", false, false, true, false, Found::Installed},
                    AssetFolderCase{"BuildTree", false, false, false, true, Found::BuildTree},
                    AssetFolderCase{"InstalledBeforeBuildTree", false, false, true, true, Found::Installed},
                    AssetFolderCase{"FlagOverridesAll", true, true, true, true, Found::Chosen},
                    AssetFolderCase{"EnvironmentOverridesThePlaces", false, true, true, true, Found::Environment},
                    AssetFolderCase{"NowhereNamesThePlacesLookedAt", false, false, false, false, Found::None}),
    [](const auto& p) { return std::string(p.param.name); });

// Compares the files themselves and not the text of the paths, since /proc/self/exe is a link and
// its own path would differ.
TEST(AssetFolder, ProgramPathIsThisProcesssOwn) {
  EXPECT_TRUE(fs::equivalent(engine::ProgramPath(), "/proc/self/exe"));
}

}  // namespace
