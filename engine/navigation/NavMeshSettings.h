#pragma once
// How a scene wants its navigation mesh built: one per scene, on any object. Without one
// the mesh is built with NavMeshBuildSettings' defaults. A large scene can trade a coarser
// voxel for a faster build here.
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavMeshSettings : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("agentRadius", &NavMeshSettings::agentRadius)("agentHeight", &NavMeshSettings::agentHeight)(
        "agentMaxClimb", &NavMeshSettings::agentMaxClimb)("agentMaxSlope", &NavMeshSettings::agentMaxSlope)(
        "cellSize", &NavMeshSettings::cellSize)("cellHeight", &NavMeshSettings::cellHeight)(
        "minRegionArea", &NavMeshSettings::minRegionArea);
  }

  float agentRadius = NavMeshBuildSettings{}.agentRadius;
  float agentHeight = NavMeshBuildSettings{}.agentHeight;
  float agentMaxClimb = NavMeshBuildSettings{}.agentMaxClimb;
  float agentMaxSlope = NavMeshBuildSettings{}.agentMaxSlope;
  float cellSize = NavMeshBuildSettings{}.cellSize;
  float cellHeight = NavMeshBuildSettings{}.cellHeight;
  float minRegionArea = NavMeshBuildSettings{}.minRegionArea;

  NavMeshBuildSettings settings() const {
    NavMeshBuildSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentMaxClimb = agentMaxClimb;
    s.agentMaxSlope = agentMaxSlope;
    s.cellSize = cellSize;
    s.cellHeight = cellHeight;
    s.minRegionArea = minRegionArea;
    return s;
  }
};

}  // namespace engine
