#pragma once
// How a scene wants its navigation mesh built: one per scene, on any object. Without one
// the mesh is built with NavMeshBuildSettings' defaults. A large scene can trade a coarser
// voxel for a faster build here.
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

// The build settings themselves, as fields a scene file sets. The ranges keep the voxel
// grid and the agent's border within what a build can hold in memory and time.
class NavMeshSettings : public Component, public NavMeshBuildSettings {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.InRange("agentRadius", &NavMeshSettings::agentRadius, 0.0f, 2.0f)
        .InRange("agentHeight", &NavMeshSettings::agentHeight, 0.05f, 4.0f)
        .InRange("agentMaxClimb", &NavMeshSettings::agentMaxClimb, 0.0f, 2.0f)
        .InRange("agentMaxSlope", &NavMeshSettings::agentMaxSlope, 0.0f, 90.0f)
        .InRange("cellSize", &NavMeshSettings::cellSize, 0.05f, 2.0f)
        .InRange("cellHeight", &NavMeshSettings::cellHeight, 0.01f, 1.0f)
        .InRange("minRegionArea", &NavMeshSettings::minRegionArea, 0.0f, 1000.0f);
  }

  NavMeshBuildSettings settings() const { return *this; }
};

}  // namespace engine
