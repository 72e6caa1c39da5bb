// The installed game: `cmake --install` into a fresh prefix and the Debian package from
// `cpack -G DEB` (unpacked, not installed) each run headless from another folder with the
// source and build trees out of reach, and keep their save where the user's data goes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempFolder;

bool HasProgram(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// The game at `program` run from `folder`, with the source and build trees hidden behind
// empty folders where the system lets this process have a mount namespace of its own
// (root, as CI runs), and with every variable that could point it back at them unset.
ProcessResult RunInstalledGame(const std::string& program, const TempFolder& home) {
  const std::string xdgData = home / "data";
  const std::map<std::string, std::string> environment = {{"TOWNCAT_ASSETS_DIR", ""},
                                                          {"TOWNCAT_DATA_DIR", ""},
                                                          {"XDG_DATA_HOME", xdgData},
                                                          {"XDG_CONFIG_HOME", home / "config"},
                                                          {"XDG_CACHE_HOME", home / "cache"},
                                                          {"XDG_STATE_HOME", home / "state"},
                                                          {"HOME", home.path()}};
  std::string run = "cd " + home.path() + " && exec timeout 120 " + program + " --headless --seconds 1";
  if (RunProcess("/usr/bin/unshare", {"-m", "true"}).exitCode == 0) {
    fs::create_directories(home / "nothing");
    // The build tree first: it may lie inside the source tree.
    run = "mount --bind " + home / "nothing" + " " TOWNCAT_BINARY_DIR " && mount --bind " + home / "nothing" +
          " " TOWNCAT_SOURCE_DIR " && " + run;
    return RunProcess("/usr/bin/unshare", {"-m", "/bin/sh", "-c", run}, environment);
  }
  return RunProcess("/bin/sh", {"-c", run}, environment);
}

TEST(Install, InstalledGameRunsWithoutItsSourceTree) {
  TempFolder prefix;
  const auto install = RunProcess(TOWNCAT_CMAKE, {"--install", TOWNCAT_BINARY_DIR, "--prefix", prefix.path()});
  ASSERT_EQ(install.exitCode, 0) << install.output;
  for (const char* file : {"bin/towncat", "share/towncat/project.json", "share/applications/towncat.desktop",
                           "share/metainfo/towncat.metainfo.xml", "share/icons/hicolor/16x16/apps/towncat.png",
                           "share/icons/hicolor/256x256/apps/towncat.png", "share/doc/towncat/LICENSE"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  TempFolder home;
  const auto run = RunInstalledGame(prefix / "bin/towncat", home);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::is_regular_file(home / "data/towncat/Data.ws")) << run.output;
}

TEST(Install, DebianPackageNamesItsDependenciesAndRunsUnpacked) {
  if (!HasProgram("/usr/bin/dpkg-deb") || !HasProgram("/usr/bin/dpkg-shlibdeps"))
    GTEST_SKIP() << "dpkg-deb and dpkg-shlibdeps (Debian package dpkg-dev) are not installed";
  TempFolder out;
  const auto pack =
      RunProcess(TOWNCAT_CPACK, {"-G", "DEB", "--config", TOWNCAT_BINARY_DIR "/CPackConfig.cmake", "-B", out.path()});
  ASSERT_EQ(pack.exitCode, 0) << pack.output;
  std::string package;
  for (const auto& entry : fs::directory_iterator(out.path()))
    if (entry.path().extension() == ".deb") package = entry.path();
  ASSERT_FALSE(package.empty()) << pack.output;
  const auto depends = RunProcess("/usr/bin/dpkg-deb", {"--field", package, "Depends"});
  for (const char* library :
       {"libsdl2-2.0-0", "libopenal1", "libepoxy0", "libfontconfig1", "libgl1", "fonts-dejavu-core"})
    EXPECT_NE(depends.output.find(library), std::string::npos) << library << " missing from " << depends.output;
  TempFolder root;
  const auto unpack = RunProcess("/usr/bin/dpkg-deb", {"-x", package, root.path()});
  ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
  TempFolder home;
  const auto run = RunInstalledGame(root / "usr/bin/towncat", home);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::is_regular_file(home / "data/towncat/Data.ws")) << run.output;
}

}  // namespace
