#pragma once
// How a scene wants its navigation mesh built: one per scene, on any object. Without one
// the mesh is built with NavMeshBuildSettings' defaults. A large scene can trade a coarser
// voxel for a faster build here.
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

// The build settings themselves, as fields a scene file sets.
class NavMeshSettings : public Component, public NavMeshBuildSettings {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("agentRadius", &NavMeshSettings::agentRadius)("agentHeight", &NavMeshSettings::agentHeight)(
        "agentMaxClimb", &NavMeshSettings::agentMaxClimb)("agentMaxSlope", &NavMeshSettings::agentMaxSlope)(
        "cellSize", &NavMeshSettings::cellSize)("cellHeight", &NavMeshSettings::cellHeight)(
        "minRegionArea", &NavMeshSettings::minRegionArea);
  }

  NavMeshBuildSettings settings() const { return *this; }
};

}  // namespace engine
