#pragma once
// Colours are stored in serialised fields as [r, g, b, a] vectors.
#include <glm/vec4.hpp>

#include "engine/math/Color.h"

namespace engine {

inline glm::vec4 ToVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }
inline Color ToColor(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace engine
