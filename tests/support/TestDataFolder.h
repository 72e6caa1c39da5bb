#pragma once
// Each test binary runs with its own empty data folder (never the player's), chosen
// once before the first test: the save path is fixed on first use, so it cannot move
// between tests. Tests that need a clean slate empty it in SetUp.
#include <string>

namespace testsupport {

// The same as engine::DataFolder::Path() while tests run.
const std::string& TestDataFolder();
void ClearTestDataFolder();

}  // namespace testsupport
