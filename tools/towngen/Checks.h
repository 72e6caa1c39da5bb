#pragma once
// What the generator verifies before it writes anything.
#include <string>
#include <vector>

#include "Town.h"

namespace towngen {

// Every problem found, one line each; empty when the town is sound.
std::vector<std::string> CheckTown(const Town& town);

}  // namespace towngen
