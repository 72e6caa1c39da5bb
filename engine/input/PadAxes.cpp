/*
 * Keeps the game's one table of stick axes in a function's static, replaced whole by each
 * SetGameTable call.
 */
#include "engine/input/PadAxes.h"

#include <utility>

namespace engine {
namespace {
std::vector<PadAxis>& PadAxisTable() {
  static std::vector<PadAxis> table;
  return table;
}
}  // namespace

void PadAxes::SetGameTable(std::vector<PadAxis> axes) { PadAxisTable() = std::move(axes); }

const std::vector<PadAxis>& PadAxes::GameTable() { return PadAxisTable(); }

}  // namespace engine
