// The nine blocks inside the street grid: rows of houses or shops round a back yard
// reached by alleys, the park in the middle, the market to its east and the pet shop
// to its west.
#include <string>
#include <utility>

#include "Builders.h"
#include "Buildings.h"
#include "Palette.h"
#include "engine/math/Random.h"

namespace towngen {
namespace {

using namespace palette;
using engine::Random;

constexpr float kAlleyWidth = 3.0f;
// An upper limit, not a fixed width: AddRow divides a strip evenly into the fewest buildings that
// stay within it.
constexpr float kMaxBuildingWidth = 11.0f;

enum class BlockKind { Houses, Shops, PetShop, Park, Market };

// What sits where: (column, row) with row 0 in the south.
BlockKind KindOf(int column, int row) {
  // The four special blocks are tested by position; the five positions left over fall through to
  // houses.
  if (column == 1 && row == 1) return BlockKind::Park;
  if (column == 2 && row == 1) return BlockKind::Market;
  if (column == 0 && row == 1) return BlockKind::PetShop;
  if (column == 1 && row == 2) return BlockKind::Shops;
  return BlockKind::Houses;
}

std::string BlockName(int column, int row) { return "Block_" + std::to_string(column) + std::to_string(row); }

// The array's length is deduced, so palettes of different sizes work without passing a count. The
// index stays in bounds only while the integer Range leaves out its upper end. The result refers
// into the array itself.
template <class T, std::size_t N>
const T& Pick(const T (&options)[N]) {
  return options[static_cast<std::size_t>(Random::Range(0, static_cast<int>(N)))];
}

float RoundTo(float v, float step) { return std::round(v / step) * step; }

// One strip of buildings. from must lie below to, but back and front may come in either order: a
// south row's street side has the smaller z, and AddRow sorts the two.
struct Row {
  Facing facing;
  float from, to;     // along the facade
  float back, front;  // across: the yard side and the street side
  bool alley;
};

// Splits a row into buildings of at most kMaxBuildingWidth, with one alley gap.
void AddRow(Town& town, SceneNode& block, const Row& row, bool shops, int& counter) {
  std::vector<std::pair<float, float>> parts;
  if (row.alley) {
    // Leaves about 9 on either side of the alley. For a row from 0 to 40 the gap starts between 9
    // and 28, and 28 + 3 leaves 9 up to the end. Rounding can take up to 0.25 off that. A row with
    // an alley must be at least 21 long, or the bounds of the range cross.
    const float gap = RoundTo(Random::Range(row.from + 9.0f, row.to - 9.0f - kAlleyWidth), 0.5f);
    parts = {{row.from, gap}, {gap + kAlleyWidth, row.to}};
  } else {
    parts = {{row.from, row.to}};
  }
  for (const auto& [from, to] : parts) {
    // Rounding up keeps the width within the limit: 25 / 11 gives 3 buildings of about 8.33, and
    // exactly 22 gives 2 of 11. A strip of zero or negative length gets none.
    const int count = static_cast<int>(std::ceil((to - from) / kMaxBuildingWidth));
    for (int i = 0; i < count; ++i) {
      // Both edges come from the same formula, so one building's end is the next one's start and
      // neighbours meet without a gap. CheckTown reports solids that overlap by more than its
      // small tolerance.
      const float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(count);
      const float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(count);
      const float height = RoundTo(shops ? Random::Range(4.5f, 6.0f) : Random::Range(4.5f, 7.5f), 0.25f);
      // Sorted because the footprint needs its smaller corner first, whichever side the street is
      // on.
      const float across0 = std::min(row.back, row.front), across1 = std::max(row.back, row.front);
      const bool alongX = row.facing == Facing::North || row.facing == Facing::South;
      BuildingPlan plan;
      // The counter belongs to the caller and is raised here, so numbering runs on from row to row
      // and block to block instead of starting again.
      plan.name = Numbered(shops ? "Shop" : "House", counter++);
      plan.footprint =
          alongX ? Box3{{a0, 0, across0}, {a1, height, across1}} : Box3{{across0, 0, a0}, {across1, height, a1}};
      plan.facing = row.facing;
      plan.shop = shops;
      plan.wall = Pick(kHouseWalls);
      plan.accent = shops ? Pick(kAwnings) : Pick(kRoofs);
      AddBuilding(town, block, plan);
    }
  }
}

// The yard inside the rows: where the dumpsters, crates and low walls are.
struct Yard {
  float x0, x1, z0, z1;
  glm::vec3 Center() const { return {(x0 + x1) * 0.5f, 0.0f, (z0 + z1) * 0.5f}; }
  Box3 Area() const { return {{x0, 0.0f, z0}, {x1, 0.0f, z1}}; }
};

// The pet shop's sign: a white paw print on its board (facing east), readable from the street.
void AddPawSign(SceneNode& shop, const glm::vec3& center) {
  // A cylinder's axis is its y, so the quarter turn about z lays it along x and the flat face
  // looks east. The turn also brings the part's own x upright, which is why height is the first
  // scale and width the last.
  const auto disc = [&](const std::string& name, float up, float along, float height, float width) {
    SceneNode part =
        InSlot(Part(name, "Cylinder", center + glm::vec3(0.0f, up, along), {height, 0.02f, width}, kSignPaint, false),
               "nightGlow");
    part.rotation = {0.0f, 0.0f, 90.0f};
    shop.Add(std::move(part));
  };
  disc("PawPad", -0.08f, 0.0f, 0.32f, 0.4f);
  // Offsets up and along from the centre of the sign, mirrored about the middle of the pad.
  const float toes[][2] = {{0.14f, -0.24f}, {0.24f, -0.09f}, {0.24f, 0.09f}, {0.14f, 0.24f}};
  int n = 0;
  for (const auto& toe : toes) disc(Numbered("PawToe", n++), toe[0], toe[1], 0.14f, 0.12f);
}

Yard AddHouseRows(Town& town, SceneNode& block, const Box3& area, bool shops, int& counter, bool petShopEast) {
  // Depths are drawn per block, so the yard's size is known only once they are, and the returned
  // Yard carries it to the props and the pavement.
  const float dNorth = RoundTo(Random::Range(8.0f, 10.0f), 0.5f), dSouth = RoundTo(Random::Range(8.0f, 10.0f), 0.5f);
  const float dEast = 9.0f, dWest = RoundTo(Random::Range(8.0f, 10.0f), 0.5f);
  const float x0 = area.min.x, x1 = area.max.x, z0 = area.min.z, z1 = area.max.z;
  AddRow(town, block, {Facing::North, x0, x1, z1 - dNorth, z1, true}, shops, counter);
  AddRow(town, block, {Facing::South, x0, x1, z0 + dSouth, z0, true}, shops, counter);
  // The north and south rows take the full width, corners included. The side rows stop 2.5 short
  // of their backs, which avoids overlaps and leaves openings into the yard at the corners.
  const float sideFrom = z0 + dSouth + 2.5f, sideTo = z1 - dNorth - 2.5f;
  AddRow(town, block, {Facing::West, sideFrom, sideTo, x0 + dWest, x0, false}, shops, counter);
  if (petShopEast) {
    // A single building fills the whole east strip, so it takes no number from the counter.
    BuildingPlan shop;
    shop.name = "PetShop";
    shop.footprint = {{x1 - dEast, 0, sideFrom}, {x1, 5.0f, sideTo}};
    shop.facing = Facing::East;
    shop.shop = true;
    shop.wall = {0.98f, 0.90f, 0.60f, 1.0f};
    shop.accent = {0.20f, 0.62f, 0.66f, 1.0f};
    AddBuilding(town, block, shop);
    // Must follow AddBuilding, which creates the child looked up here. The board reaches 0.12 out
    // from the facade, so discs 0.02 thick centred at 0.13 lie directly on it. The height matches
    // the sign's: min(5.0 - 0.6, 3.7) = 3.7.
    AddPawSign(block.Child("PetShop"), {x1 + 0.13f, 3.7f, (sideFrom + sideTo) * 0.5f});
    town.spots["PetShopDoor"] = {{x1, 0.0f, (sideFrom + sideTo) * 0.5f}};
  } else {
    AddRow(town, block, {Facing::East, sideFrom, sideTo, x1 - dEast, x1, false}, shops, counter);
  }
  return {x0 + dWest, x1 - dEast, z0 + dSouth, z1 - dNorth};
}

void AddYardProps(Town& town, SceneNode& block, const Yard& yard, const std::string& key) {
  SceneNode& dumpster = PlaceProp(town, block, "Dumpster", "Town/Dumpster", {yard.x0 + 2.0f, 0.0f, yard.z1 - 0.9f});
  const glm::vec3 crates{yard.x1 - 1.2f, 0.0f, yard.z0 + 1.2f};
  PlaceProp(town, block, "Crate_00", "Town/Crate", crates);
  PlaceProp(town, block, "Crate_01", "Town/Crate", crates + glm::vec3(0.0f, 0.9f, 0.0f));  // a stack: two jumps up
  PlaceProp(town, block, "Crate_02", "Town/Crate", crates + glm::vec3(-1.1f, 0.0f, 0.0f), 90.0f);
  // The centre of the wall, so 0.6 up puts a wall 1.2 high on the ground.
  const glm::vec3 wall{yard.x0 + (yard.x1 - yard.x0) * 0.6f, 0.6f, yard.z0 + (yard.z1 - yard.z0) * 0.45f};
  town.AddSolid(block, Part("LowWall", "Box", wall, {5.0f, 1.2f, 0.3f}, kWall, true), SolidKind::Fence);
  block.Add(Decal("Ground", yard.x0, yard.x1, yard.z0, yard.z1, 0.025f, kYard));

  town.spots["YardFood_" + key] = {dumpster.position + glm::vec3(1.6f, 0.0f, -0.3f)};
  town.spots["YardCenter_" + key] = {yard.Center() + glm::vec3(-2.0f, 0.0f, -1.5f)};
  // Corners drawn inwards by differing amounts: the north-west one keeps south of the dumpster,
  // and the south-east one keeps north of the crates.
  town.spots["YardCorners_" + key] = {{yard.x0 + 1.0f, 0, yard.z0 + 1.0f},
                                      {yard.x1 - 3.0f, 0, yard.z1 - 1.0f},
                                      {yard.x0 + 1.0f, 0, yard.z1 - 2.2f},
                                      {yard.x1 - 1.0f, 0, yard.z0 + 3.0f}};
  // Two opposite corners of a rectangle, smaller first, rather than two places to stand.
  town.spots["YardRect_" + key] = {{yard.x0, 0, yard.z0}, {yard.x1, 0, yard.z1}};
}

void AddPark(Town& town, SceneNode& block, const Box3& area) {
  const glm::vec3 c = (area.min + area.max) * 0.5f;
  constexpr float kPathHalfWidth = 1.5f;
  // Lies at 0.033, above the lawn's 0.025, so the gravel hides the strip of grass that runs under
  // its edge.
  block.Add(Decal("PathEastWest", area.min.x, area.max.x, c.z - kPathHalfWidth, c.z + kPathHalfWidth, 0.033f, kGravel));
  // Both paths at one height: where they cross, the same gravel shows whichever wins the depth test.
  block.Add(
      Decal("PathNorthSouth", c.x - kPathHalfWidth, c.x + kPathHalfWidth, area.min.z, area.max.z, 0.033f, kGravel));
  // The lawn in four pieces between the paths, reaching a little under them.
  const float inner = kPathHalfWidth - kUnderCover;
  int lawn = 0;
  for (const auto& [x0, x1] : {std::pair(area.min.x, c.x - inner), std::pair(c.x + inner, area.max.x)})
    for (const auto& [z0, z1] : {std::pair(area.min.z, c.z - inner), std::pair(c.z + inner, area.max.z)})
      block.Add(Decal(Numbered("Lawn", lawn++), x0, x1, z0, z1, 0.025f, kParkGrass));

  SceneNode fountain;
  fountain.name = "Fountain";
  town.AddSolid(fountain, Part("Basin", "Cylinder", {c.x, 0.3f, c.z}, {7.0f, 0.6f, 7.0f}, kStone, true),
                SolidKind::Prop);
  fountain.Add(InSlot(Part("Water", "Cylinder", {c.x, 0.6f, c.z}, {6.4f, 0.04f, 6.4f}, kWater, false), "nightGlow"));
  // Spans 0.6 to 2.4 in height, starting where the basin ends. Both are recorded as solids, so a
  // column reaching down to the ground would be reported as an overlap.
  town.AddSolid(fountain, Part("Column", "Cylinder", {c.x, 1.5f, c.z}, {0.7f, 1.8f, 0.7f}, kStone, true),
                SolidKind::Prop);
  fountain.Add(Part("Bowl", "Cylinder", {c.x, 2.4f, c.z}, {2.2f, 0.25f, 2.2f}, kStone, false));
  fountain.Add(Part("Spout", "Sphere", {c.x, 2.8f, c.z}, {0.6f, 0.9f, 0.6f}, kWater, false));
  block.Add(std::move(fountain));
  town.spots["Fountain"] = {c + glm::vec3(0.0f, 0.0f, -4.4f)};

  // Places for one quarter of the park, as x and z from its centre. The signs in q mirror them
  // into the other three, so (8, 12) also gives (-8, 12), and five places make twenty trees.
  const glm::vec2 trees[] = {{8, 12}, {12, 8}, {13.5f, 13.5f}, {6, 14}, {14, 5}};
  int t = 0;
  for (const glm::vec2 q : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)})
    for (const glm::vec2 p : trees)
      PlaceProp(town, block, Numbered("Tree", t++), "Town/Tree", {c.x + p.x * q.x, 0, c.z + p.y * q.y});

  // Benches face the paths.
  struct BenchAt {
    glm::vec3 p;
    float yaw;
  };
  // Offsets from the park's centre. At 2.6 from a path's middle line, a bench stands 1.1 beyond
  // the gravel's edge. Yaw 0 looks north, so the benches north of the east-west path need 180.
  const BenchAt benches[] = {{{6, 0, 2.6f}, 180}, {{-6, 0, 2.6f}, 180}, {{6, 0, -2.6f}, 0},   {{-6, 0, -2.6f}, 0},
                             {{2.6f, 0, 8}, -90}, {{-2.6f, 0, 8}, 90},  {{2.6f, 0, -8}, -90}, {{-2.6f, 0, -8}, 90}};
  int b = 0;
  for (const auto& bench : benches) {
    const glm::vec3 p = c + bench.p;
    PlaceProp(town, block, Numbered("Bench", b++), "Town/Bench", p, bench.yaw);
    // Seat and side are pushed once per bench, so the same index in both lists means the same
    // bench.
    town.spots["BenchSeat"].push_back(p + glm::vec3(0.0f, 0.5f, 0.0f));
    // The side point lies along the bench's length, which runs along z once it is turned by a
    // quarter. The exact comparison works because the yaws are literals from the table.
    const glm::vec3 side = std::abs(bench.yaw) == 90.0f ? glm::vec3(0, 0, 1.3f) : glm::vec3(1.3f, 0, 0);
    town.spots["BenchSide"].push_back(p + side);
  }
  int l = 0;
  for (const glm::vec2 q : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)})
    PlaceProp(town, block, Numbered("Lamp", l++), "Town/StreetLamp", {c.x + 4.2f * q.x, 0, c.z + 4.2f * q.y});
  town.spots["ParkRect"] = {area.min, area.max};
}

// Returns the square.
Box3 AddMarket(Town& town, SceneNode& block, const Box3& area, int& counter) {
  const float dEast = 9.0f;
  AddRow(town, block, {Facing::East, area.min.z, area.max.z, area.max.x - dEast, area.max.x, true}, true, counter);
  // The middle of what the shop row leaves free: with x from 0 to 50 the square ends at 41 and its
  // centre is at 20.5.
  const glm::vec3 square{(area.min.x + area.max.x - dEast) * 0.5f, 0.0f, (area.min.z + area.max.z) * 0.5f};
  block.Add(Decal("Square", area.min.x, area.max.x - dEast, area.min.z, area.max.z, 0.025f, kGravel));
  int s = 0;
  for (const float dz : {-6.0f, 6.0f})
    for (const float dx : {-8.0f, 0.0f, 8.0f}) {
      const glm::vec3 p = square + glm::vec3(dx, 0.0f, dz);
      SceneNode stall;
      stall.name = Numbered("Stall", s);
      town.AddSolid(stall, Part("Table", "Box", p + glm::vec3(0, 0.45f, 0), {2.4f, 0.9f, 1.2f}, kWood, true),
                    SolidKind::Prop);
      // Six stalls share five colours, so the last repeats the first one's canopy. The goods'
      // offset of 2 keeps them a different entry from their own canopy.
      stall.Add(Part("Canopy", "Box", p + glm::vec3(0, 2.3f, 0), {2.8f, 0.1f, 1.8f}, kAwnings[s % 5], false));
      int pole = 0;
      for (const float px : {-1.3f, 1.3f})
        for (const float pz : {-0.8f, 0.8f})
          // Poles and goods are solid, as the close-up camera keeps in front of solid things only.
          stall.Add(Part(Numbered("Pole", pole++), "Cylinder", p + glm::vec3(px, 1.15f, pz), {0.08f, 2.3f, 0.08f},
                         kDarkWood, true));
      stall.Add(Part("Goods", "Box", p + glm::vec3(-0.6f, 1.0f, 0), {0.8f, 0.2f, 0.7f}, kAwnings[(s + 2) % 5], true));
      block.Add(std::move(stall));
      // The table's top is at 0.9, and the goods cover only its western part, from -1.0 to -0.2,
      // so this point is free.
      town.spots["StallTop"].push_back(p + glm::vec3(0.5f, 0.9f, 0.0f));
      // The front is on the side towards the square's middle, so the two lines of stalls face each
      // other.
      town.spots["StallFront"].push_back(p + glm::vec3(0.0f, 0.0f, dz > 0 ? -1.3f : 1.3f));
      ++s;
    }
  PlaceProp(town, block, "Crate_00", "Town/Crate", square + glm::vec3(12.0f, 0, -13.0f));
  PlaceProp(town, block, "Crate_01", "Town/Crate", square + glm::vec3(12.0f, 0.9f, -13.0f));
  PlaceProp(town, block, "Crate_02", "Town/Crate", square + glm::vec3(-12.0f, 0, 13.0f));
  town.spots["MarketSquare"] = {square};
  // Leaves out the shop row's strip, so the pavement is laid there too.
  return {{area.min.x, 0.0f, area.min.z}, {area.max.x - dEast, 0.0f, area.max.z}};
}

// Rows of houses or shops round a yard with its props; returns the yard.
Box3 AddHouseBlock(Town& town, SceneNode& block, const Box3& area, bool shops, int& counter, bool petShopEast,
                   const std::string& key) {
  const Yard yard = AddHouseRows(town, block, area, shops, counter, petShopEast);
  AddYardProps(town, block, yard, key);
  return yard.Area();
}

}  // namespace

void AddBlocks(Town& town) {
  // Kept outside the loops so that numbers continue across blocks; the shops block and the market
  // share one counter.
  int houses = 0, shops = 0;
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) {
      const Box3 area = BlockArea(column, row);
      SceneNode& block = town.Group(BlockName(column, row));
      const std::string key = std::to_string(column) + std::to_string(row);
      Box3 covered = area;  // the park's lawn covers it all
      switch (KindOf(column, row)) {
        case BlockKind::Park:
          AddPark(town, block, area);
          break;
        case BlockKind::Market:
          covered = AddMarket(town, block, area, shops);
          break;
        case BlockKind::Shops:
          covered = AddHouseBlock(town, block, area, true, shops, false, key);
          break;
        case BlockKind::PetShop:
          covered = AddHouseBlock(town, block, area, false, houses, true, key);
          break;
        case BlockKind::Houses:
          covered = AddHouseBlock(town, block, area, false, houses, false, key);
          break;
      }
      // Comes after the switch because the pavement's inner edge depends on what the block's
      // builder reports as covered.
      AddBlockPavement(town, column, row, covered);
    }
}

}  // namespace towngen
