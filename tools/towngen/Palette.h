/*
 * Gives the scene builders one shared set of RGBA colours, with channels from 0 to 1, which they
 * hand to calls such as Part and Decal. The constants are inline, so the sources that include them
 * share one definition of each. Some colours serve several unrelated objects, so changing one can
 * repaint more than its name suggests. The arrays at the end hold variants to choose between by
 * index.
 */
#pragma once
// Colours of a town on a summer afternoon.
#include <glm/vec4.hpp>

namespace towngen::palette {

inline constexpr glm::vec4 kGrass{0.40f, 0.55f, 0.30f, 1.0f};
inline constexpr glm::vec4 kParkGrass{0.35f, 0.55f, 0.27f, 1.0f};
inline constexpr glm::vec4 kAsphalt{0.23f, 0.24f, 0.26f, 1.0f};
// Also paints the zebra stripes of the crossings.
inline constexpr glm::vec4 kLaneMark{0.93f, 0.92f, 0.85f, 1.0f};
inline constexpr glm::vec4 kPavement{0.60f, 0.59f, 0.56f, 1.0f};
inline constexpr glm::vec4 kKerb{0.50f, 0.49f, 0.47f, 1.0f};
// The mud in the goat pen uses this too.
inline constexpr glm::vec4 kYard{0.55f, 0.50f, 0.44f, 1.0f};
inline constexpr glm::vec4 kGravel{0.70f, 0.64f, 0.52f, 1.0f};
inline constexpr glm::vec4 kWater{0.30f, 0.55f, 0.80f, 1.0f};
inline constexpr glm::vec4 kQuestMarker{1.00f, 0.82f, 0.15f, 1.0f};
inline constexpr glm::vec4 kStone{0.68f, 0.66f, 0.63f, 1.0f};
inline constexpr glm::vec4 kWood{0.55f, 0.38f, 0.22f, 1.0f};
inline constexpr glm::vec4 kDarkWood{0.36f, 0.24f, 0.15f, 1.0f};
inline constexpr glm::vec4 kCardboard{0.72f, 0.56f, 0.36f, 1.0f};
inline constexpr glm::vec4 kMetal{0.45f, 0.50f, 0.48f, 1.0f};
inline constexpr glm::vec4 kDumpster{0.22f, 0.42f, 0.30f, 1.0f};
inline constexpr glm::vec4 kFoliage{0.25f, 0.50f, 0.22f, 1.0f};
inline constexpr glm::vec4 kTrunk{0.42f, 0.30f, 0.20f, 1.0f};
inline constexpr glm::vec4 kWindow{0.62f, 0.78f, 0.90f, 1.0f};
inline constexpr glm::vec4 kDoor{0.40f, 0.26f, 0.18f, 1.0f};
inline constexpr glm::vec4 kWall{0.70f, 0.62f, 0.55f, 1.0f};
// Used for the goat pen's panels; the town wall takes kStone, though it too is registered as
// SolidKind::Fence.
inline constexpr glm::vec4 kFence{0.82f, 0.78f, 0.70f, 1.0f};
inline constexpr glm::vec4 kLamp{0.25f, 0.27f, 0.30f, 1.0f};
inline constexpr glm::vec4 kLampGlow{1.0f, 0.95f, 0.75f, 1.0f};
// The one colour here whose alpha isn't 1.
inline constexpr glm::vec4 kLampLight{1.0f, 0.85f, 0.55f, 0.0f};  // its pool on the ground; the night sets the alpha
inline constexpr glm::vec4 kTyre{0.12f, 0.12f, 0.13f, 1.0f};
// The window box is 0.04 longer and wider than the cabin (2.34 against 2.3), so this colour shows
// 0.02 proud of the paint on each side.
inline constexpr glm::vec4 kCarGlass{0.35f, 0.45f, 0.55f, 1.0f};
inline constexpr glm::vec4 kPillow{0.85f, 0.40f, 0.45f, 1.0f};
inline constexpr glm::vec4 kBasket{0.78f, 0.62f, 0.38f, 1.0f};
inline constexpr glm::vec4 kSignPaint{0.97f, 0.97f, 0.94f, 1.0f};
inline constexpr glm::vec4 kBasketWeave{0.66f, 0.50f, 0.30f, 1.0f};
inline constexpr glm::vec4 kBowlFood{0.52f, 0.30f, 0.16f, 1.0f};  // kibble
inline constexpr glm::vec4 kBowlDish{0.80f, 0.22f, 0.20f, 1.0f};
inline constexpr glm::vec4 kBowlRim{0.90f, 0.88f, 0.84f, 1.0f};
inline constexpr glm::vec4 kBowlWater{0.25f, 0.45f, 0.85f, 1.0f};
inline constexpr glm::vec4 kHay{0.86f, 0.76f, 0.42f, 1.0f};

inline constexpr glm::vec4 kHouseWalls[] = {
    {0.93f, 0.86f, 0.72f, 1.0f}, {0.86f, 0.66f, 0.52f, 1.0f}, {0.78f, 0.82f, 0.86f, 1.0f}, {0.95f, 0.92f, 0.86f, 1.0f},
    {0.74f, 0.56f, 0.44f, 1.0f}, {0.88f, 0.80f, 0.58f, 1.0f}, {0.70f, 0.76f, 0.66f, 1.0f}, {0.90f, 0.74f, 0.70f, 1.0f}};
inline constexpr glm::vec4 kRoofs[] = {
    {0.62f, 0.26f, 0.20f, 1.0f}, {0.45f, 0.30f, 0.26f, 1.0f}, {0.34f, 0.36f, 0.42f, 1.0f}, {0.55f, 0.35f, 0.22f, 1.0f}};
inline constexpr glm::vec4 kAwnings[] = {{0.80f, 0.22f, 0.20f, 1.0f},
                                         {0.20f, 0.48f, 0.70f, 1.0f},
                                         {0.25f, 0.60f, 0.35f, 1.0f},
                                         {0.90f, 0.62f, 0.18f, 1.0f},
                                         {0.60f, 0.30f, 0.60f, 1.0f}};
// AddParkedCar picks by car index modulo the array's size, so the list can grow without touching
// that code. With six paints, car 6 gets entry 0 again and car 8 gets entry 2. Adding, removing or
// reordering entries repaints cars already placed.
inline constexpr glm::vec4 kCars[] = {{0.78f, 0.16f, 0.14f, 1.0f}, {0.16f, 0.34f, 0.66f, 1.0f},
                                      {0.92f, 0.92f, 0.90f, 1.0f}, {0.20f, 0.22f, 0.24f, 1.0f},
                                      {0.90f, 0.72f, 0.16f, 1.0f}, {0.30f, 0.55f, 0.40f, 1.0f}};

}  // namespace towngen::palette
