/*
 * Draws three different roofs from the candidates and keeps those still to be visited in
 * selectedDestinationPoints, which the task text, the completion check and the navigation goal all
 * read. Entering an area only sets its reached flag; the list shrinks later, when
 * CheckForCompletion runs in the quest zone.
 */
#include "game/quests/CarRoofQuest.h"

#include <algorithm>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"

namespace {
bool Holds(const std::vector<engine::Ptr<DestinationArea>>& areas, const DestinationArea* area) {
  return std::any_of(areas.begin(), areas.end(), [area](const auto& a) { return a.get() == area; });
}
}  // namespace

// Compares areas, not entries: a list of A, A, B, B has four entries but only two areas, so it is
// refused.
bool CarRoofQuest::CanPickEnough() const {
  // Duplicates in the list count once.
  std::vector<engine::Ptr<DestinationArea>> distinct;
  for (const auto& area : destinationPoints)
    if (!Holds(distinct, area.get())) distinct.push_back(area);
  return static_cast<int>(distinct.size()) >= kRoofsToVisit;
}

void CarRoofQuest::SetupQuest() {
  selectedDestinationPoints.clear();
  if (!CanPickEnough()) {
    engine::Log::Error("CarRoofQuest on '" + gameObject().Path() + "' cannot pick " + std::to_string(kRoofsToVisit) +
                       " different roof areas from its " + std::to_string(destinationPoints.size()) +
                       " destinationPoints; not set up");
    return;
  }
  const int count = static_cast<int>(destinationPoints.size());
  // Repeated draws are thrown away, so this loop can end only because CanPickEnough found three
  // different areas.
  while (static_cast<int>(selectedDestinationPoints.size()) < kRoofsToVisit) {
    const auto& drawn = destinationPoints[static_cast<std::size_t>(engine::Random::Stream("quests").Range(0, count))];
    if (!Holds(selectedDestinationPoints, drawn.get())) selectedDestinationPoints.push_back(drawn);
  }
  setUp = true;
  for (const auto& area : selectedDestinationPoints) {
    // An entry made before set-up must not count.
    area->reached = false;
    area->ShowMarker(true);  // until the cat gets there
  }
}

void CarRoofQuest::CheckForCompletion() {
  // Erased before the text is raised, so with one of three roofs reached it shows 2.
  std::erase_if(selectedDestinationPoints, [](const auto& area) { return area->reached; });
  onEnterQuestZone.Raise("Jump on top of cars - " + std::to_string(selectedDestinationPoints.size()));
  if (selectedDestinationPoints.empty()) RunCompletionSequence();
}

void CarRoofQuest::TearDownQuest() {
  for (const auto& area : selectedDestinationPoints) area->ShowMarker(false);
  selectedDestinationPoints.clear();
  setUp = false;
}

glm::vec3 CarRoofQuest::NavigationGoal(const glm::vec3& from) const {
  glm::vec3 goal = QuestTrigger::NavigationGoal(from);
  float nearest = std::numeric_limits<float>::max();
  for (const auto& area : selectedDestinationPoints) {
    // A reached roof stays listed until the next check in the zone; skipping it lets the pointer
    // move on at once.
    if (!area || area->reached) continue;
    const glm::vec3 roof = area->transform().position();
    if (const float d = glm::distance(from, roof); d < nearest) {
      nearest = d;
      goal = roof;
    }
  }
  return goal;
}
