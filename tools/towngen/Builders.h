#pragma once
// The steps BuildTown runs, in order; each adds its part of the town.
#include "Town.h"

namespace towngen {

void AddPropTemplates(Town& town);
void AddEnvironment(Town& town);
void AddStreets(Town& town);  // ground, roads, crossings, pavements, kerbs
// The zebra crossings, and the navigation areas of the roads and crossings (StreetAreas.h).
void AddCrossings(SceneNode& streets);
void AddRoutes(Town& town);         // car lanes and pavement routes
void AddBlocks(Town& town);         // houses, shops, yards, the park, the market, the pet shop
void AddOutskirts(Town& town);      // goat pen, town wall, parked cars
void AddAnchors(Town& town);        // where the game's components sit
void AddGameplay(Town& town);       // the player, its camera, food, water, beds, bowls, money, clock
void AddQuestObjects(Town& town);   // the quests on their zones, the HUD and the quest manager
void AddInterface(Town& town);      // the on-screen controls
void AddTraffic(Town& town);        // pedestrian and car templates and their spawners
void AddTutorialGuide(Town& town);  // the first run's arrows and action hints
void AddSoundscape(Town& town);     // birds, crickets, the streets' hum, the fountain, the music

// The traffic's templates; their names.
std::vector<std::string> AddPedestrianTemplates(Town& town);
std::vector<std::string> AddCarTemplates(Town& town);

// The solid footprint of each prop template (its parts' solid box, base at the origin).
struct PropTemplate {
  std::string name;
  glm::vec3 size;
};
const std::vector<PropTemplate>& PropTemplates();
// An instance of a prop template at a quarter-turn yaw, its solid box recorded.
SceneNode& PlaceProp(Town& town, SceneNode& parent, const std::string& name, const std::string& templateName,
                     const glm::vec3& position, float yaw = 0.0f);

// Block (column, row) in 0..2: its ground rectangle inside the pavements.
Box3 BlockArea(int column, int row);

// How far a surface reaches under the one laid over it, so that no seam between them shows
// what lies below; the rest of what is covered is not drawn (a hidden pixel costs the
// software rasteriser about as much as a seen one).
inline constexpr float kUnderCover = 0.25f;
// A block's pavement: from the roads round it to the edges of what covers its middle (its
// yard, lawn or square: cover), reaching kUnderCover under that.
void AddBlockPavement(Town& town, int column, int row, const Box3& cover);

}  // namespace towngen
