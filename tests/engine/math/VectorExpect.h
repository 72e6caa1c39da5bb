#pragma once
// Tolerant comparisons for vectors and rotations in the math tests.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtx/string_cast.hpp>

#include "engine/math/Vector.h"

namespace engine {

inline testing::AssertionResult VectorsNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected);
}

// q and -q are the same rotation.
inline testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                             float tolerance = 1e-4f) {
  if (1.0f - std::fabs(glm::dot(actual, expected)) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected);
}

}  // namespace engine
