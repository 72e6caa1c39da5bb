/*
 * Packs the frozen axes into one byte, so that sets are joined with | and tested with HasAll. Two
 * parallel arrays tie each name to its value by position.
 */
#pragma once
// Axes a Rigidbody may not move along or turn about, in world space. Flags; combine with |.
#include <cstdint>

namespace engine {

// Bits 0 to 2 hold the position axes and bits 3 to 5 the rotation axes. The combined values follow
// from them: FreezePosition is 1 + 2 + 4 = 7, FreezeRotation is 8 + 16 + 32 = 56 and FreezeAll is
// 63.
enum class RigidbodyConstraints : std::uint8_t {
  None = 0,
  FreezePositionX = 1 << 0,
  FreezePositionY = 1 << 1,
  FreezePositionZ = 1 << 2,
  FreezeRotationX = 1 << 3,
  FreezeRotationY = 1 << 4,
  FreezeRotationZ = 1 << 5,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

// A scoped enum has no | of its own, hence the casts. FreezePositionY | FreezeRotation is 2 | 56 =
// 58.
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
// True only if every bit of flags is in set: 58 holds FreezeRotation, but not FreezePosition,
// since 58 & 7 is 2 and not 7. With flags None it is true for whatever set.
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) == static_cast<std::uint8_t>(flags);
}

// Names as scene files write them: a list of these, e.g. ["FreezeRotation"].
inline constexpr const char* kRigidbodyConstraintNames[] = {"None",
                                                            "FreezePositionX",
                                                            "FreezePositionY",
                                                            "FreezePositionZ",
                                                            "FreezeRotationX",
                                                            "FreezeRotationY",
                                                            "FreezeRotationZ",
                                                            "FreezePosition",
                                                            "FreezeRotation",
                                                            "FreezeAll"};
// Entry i is the value of name i in the array above, so a new constraint must go into both at the
// same place.
inline constexpr RigidbodyConstraints kRigidbodyConstraintValues[] = {RigidbodyConstraints::None,
                                                                      RigidbodyConstraints::FreezePositionX,
                                                                      RigidbodyConstraints::FreezePositionY,
                                                                      RigidbodyConstraints::FreezePositionZ,
                                                                      RigidbodyConstraints::FreezeRotationX,
                                                                      RigidbodyConstraints::FreezeRotationY,
                                                                      RigidbodyConstraints::FreezeRotationZ,
                                                                      RigidbodyConstraints::FreezePosition,
                                                                      RigidbodyConstraints::FreezeRotation,
                                                                      RigidbodyConstraints::FreezeAll};

}  // namespace engine
