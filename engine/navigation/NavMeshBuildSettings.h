#pragma once
// How the navigation mesh is voxelised, sized for the town's animals (a cat: small,
// low, able to hop up a kerb). Lengths in metres, angles in degrees.
#include <cmath>

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.2f;     // walkable area keeps this far from walls
  float agentHeight = 0.4f;     // clearance needed under overhangs
  float agentMaxClimb = 0.2f;   // kerbs and steps up to this high are walkable
  float agentMaxSlope = 45.0f;  // steeper surfaces are not walkable
  // Voxel size: small enough to keep alleys between buildings open and kerbs sharp;
  // surfaces land at most a cell height above where they are.
  float cellSize = 0.15f;
  float cellHeight = 0.02f;
  // Islands smaller than this (square metres) are dropped: ledges, tops of bollards.
  float minRegionArea = 1.0f;

  // The agent's size in whole voxels, rounded the safe way (taller, wider, climbing less),
  // with a little slack so that sizes given in whole cells are not rounded a cell off.
  int HeightCells() const { return static_cast<int>(std::ceil(agentHeight / cellHeight - kSlack)); }
  int ClimbCells() const { return static_cast<int>(std::floor(agentMaxClimb / cellHeight + kSlack)); }
  int RadiusCells() const { return static_cast<int>(std::ceil(agentRadius / cellSize - kSlack)); }

 private:
  static constexpr float kSlack = 1e-3f;
};

}  // namespace engine
