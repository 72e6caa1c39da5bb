#include "RunReport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"

namespace {

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

nlohmann::json RecordJson(const UserData& record) {
  return {{"CurrentFoodAmount", record.CurrentFoodAmount}, {"CurrentWaterAmount", record.CurrentWaterAmount},
          {"CurrentSleepAmount", record.CurrentSleepAmount}, {"UnlockedSkins", record.UnlockedSkins},
          {"CurrentSkin", record.CurrentSkin},             {"MoneyAmount", record.MoneyAmount},
          {"CurrentQuest", record.CurrentQuest},           {"Tutorial", record.Tutorial}};
}

nlohmann::json Vector(const glm::vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

}  // namespace

nlohmann::json LiveSections(engine::World& world) {
  nlohmann::json live = nlohmann::json::object();
  if (engine::GameObject* player = world.FindWithTag("Player"))
    live["player"] = {{"position", Vector(player->transform().position())}};
  return live;
}

nlohmann::json RunReport(const engine::RunStats& stats, const nlohmann::json& live, const std::optional<UserData>& record) {
  nlohmann::json report = {
      {"scene", stats.scene},
      {"frames", stats.frames},
      {"gameTime", stats.gameTime},
      {"frameMs",
       {{"p50", Percentile(stats.frameMs, 0.50)},
        {"p99", Percentile(stats.frameMs, 0.99)},
        {"max", stats.frameMs.empty() ? 0.0 : *std::max_element(stats.frameMs.begin(), stats.frameMs.end())}}},
  };
  report.update(live);
  if (record) report["record"] = RecordJson(*record);
  return report;
}
