#pragma once
// Triangle soup for navigation tests and benchmarks: boxes (ground slabs, walls,
// buildings, ramps) and a whole town of them.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Random.h"

namespace navtest {

// The unit cube about the origin, placed by `model`; faces wound outwards.
inline void AppendBox(std::vector<glm::vec3>& out, const glm::mat4& model) {
  // Corner i has x, y, z = bits 0, 1, 2 of i.
  constexpr std::array<std::array<int, 4>, 6> kFaces{{
      {0, 2, 6, 4},  // -x
      {1, 5, 7, 3},  // +x
      {0, 4, 5, 1},  // -y
      {2, 3, 7, 6},  // +y
      {0, 1, 3, 2},  // -z
      {4, 6, 7, 5},  // +z
  }};
  auto corner = [&](int i) {
    const glm::vec4 local{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f};
    return glm::vec3(model * local);
  };
  for (const auto& f : kFaces) {
    for (int i : {f[0], f[1], f[2], f[0], f[2], f[3]}) out.push_back(corner(i));
  }
}

inline void AppendBox(std::vector<glm::vec3>& out, const glm::vec3& min, const glm::vec3& max) {
  AppendBox(out, glm::scale(glm::translate(glm::mat4(1.0f), (min + max) * 0.5f), max - min));
}

// A slab tilted about the x axis by `degrees`, rising towards +z from `foot` (its low
// edge, top surface at foot.y), `width` across and `length` along the slope.
inline void AppendRamp(std::vector<glm::vec3>& out, const glm::vec3& foot, float width, float length, float degrees) {
  constexpr float kThickness = 0.2f;
  glm::mat4 model = glm::translate(glm::mat4(1.0f), foot);
  model = glm::rotate(model, glm::radians(-degrees), glm::vec3(1, 0, 0));
  model = glm::translate(model, glm::vec3(0.0f, -kThickness * 0.5f, length * 0.5f));
  AppendBox(out, glm::scale(model, glm::vec3(width, kThickness, length)));
}

inline std::vector<glm::vec3> Reversed(std::vector<glm::vec3> triangles) {
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
  return triangles;
}

// 200 x 200 m: a 10 x 10 grid of blocks, each a raised pavement (a kerb) with one
// building of random size and height, 4 m streets between them, and parked cars.
// Street crossings lie at x, z = -100 + 20 k (k = 0..10).
struct Town {
  std::vector<glm::vec3> triangles;
  std::vector<glm::vec3> roofCentres;  // top middle of each building, in block order

  explicit Town(std::uint32_t seed = 12345) {
    engine::Random::InitState(seed);
    AppendBox(triangles, {-100, -0.5f, -100}, {100, 0, 100});
    for (int i = 0; i < 10; ++i) {
      for (int j = 0; j < 10; ++j) {
        const glm::vec3 corner{-98.0f + 20.0f * static_cast<float>(i), 0.0f, -98.0f + 20.0f * static_cast<float>(j)};
        AppendBox(triangles, corner, corner + glm::vec3(16, 0.15f, 16));
        const glm::vec3 size{engine::Random::Range(8.0f, 14.0f), engine::Random::Range(4.0f, 20.0f),
                             engine::Random::Range(8.0f, 14.0f)};
        const glm::vec3 at = corner + glm::vec3(1.0f, 0.15f, 1.0f);
        AppendBox(triangles, at, at + size);
        roofCentres.push_back(at + glm::vec3(size.x * 0.5f, size.y, size.z * 0.5f));
        if ((i + j) % 2 == 0) {
          const glm::vec3 car = corner + glm::vec3(16.3f, 0.0f, engine::Random::Range(2.0f, 10.0f));
          AppendBox(triangles, car, car + glm::vec3(1.8f, 1.5f, 4.2f));
        }
      }
    }
  }
};

}  // namespace navtest
