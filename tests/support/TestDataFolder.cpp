/*
 * Gives the test binary one temporary data folder, which a global GoogleTest environment sets
 * before the first test and removes after the last.
 */
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/platform/DataFolder.h"
#include "support/Process.h"

namespace testsupport {
namespace {

class DataFolderEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<TempFolder>();
    engine::DataFolder::SetPath(folder_->path());
  }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<TempFolder> folder_;
};

// GoogleTest owns and deletes the environment; a static initialiser registers it, so it is in
// place before main runs the tests.
[[maybe_unused]] testing::Environment* const kDataFolder = testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

}  // namespace

const std::string& TestDataFolder() { return engine::DataFolder::Path(); }

void ClearTestDataFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(TestDataFolder())) std::filesystem::remove_all(entry);
}

}  // namespace testsupport
