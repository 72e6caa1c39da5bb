#include "engine/render/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Corners nearer than this (in view depth) would project too wildly to be trusted.
constexpr float kNearestDepth = 0.05f;
// A thing counts as hidden only this much (relatively) behind the occluder.
constexpr float kMargin = 1e-4f;
// A face seen this thin on screen (in device units squared) counts as far as its farthest
// corner instead of by its plane, whose slope would be mostly rounding.
constexpr double kThinFace = 1e-6;

// The eight corners of a box in clip space, from its centre and its three half-edges
// (already in clip space): a corner is the centre plus or minus each half-edge.
std::array<glm::vec4, 8> BoxCorners(const glm::vec4& center, const glm::vec4& halfX, const glm::vec4& halfY,
                                    const glm::vec4& halfZ) {
  std::array<glm::vec4, 8> corners{};
  for (int i = 0; i < 8; ++i)
    corners[i] = center + ((i & 1) ? halfX : -halfX) + ((i & 2) ? halfY : -halfY) + ((i & 4) ? halfZ : -halfZ);
  return corners;
}

struct Point {
  double x, y;
};

double Cross(const Point& o, const Point& a, const Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise convex hull (monotone chain); at most as many points as given.
int ConvexHull(std::array<Point, 8> points, std::array<Point, 16>& hull) {
  std::sort(points.begin(), points.end(),
            [](const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  int k = 0;
  for (const Point& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (int i = 6, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  return k - 1;
}

// Nearness (1/w) across the screen: exact on a face's plane, or the face's farthest corner
// where the face is seen edge-on. Either way it is never nearer than the face where the
// face is the surface seen, which is what the smallest over the front faces needs.
struct FaceNearness {
  double a = 0, b = 0, c = 0;
  double At(double x, double y) const { return a * x + b * y + c; }
};

}  // namespace

void OcclusionBuffer::Begin(const glm::mat4& viewProjection, const glm::vec3& eye) {
  viewProjection_ = viewProjection;
  eye_ = eye;
  std::fill(cells_.begin(), cells_.end(), 0.0f);
}

bool OcclusionBuffer::Project(const glm::vec4& clip, Projected& out) {
  if (clip.w < kNearestDepth || clip.z < -clip.w) return false;
  out = {glm::vec2(clip) / clip.w, 1.0f / clip.w};
  return true;
}

void OcclusionBuffer::AddBox(const glm::mat4& model) {
  const glm::mat4 clipFromBox = viewProjection_ * model;
  const std::array<glm::vec4, 8> clip =
      BoxCorners(clipFromBox[3], clipFromBox[0] * 0.5f, clipFromBox[1] * 0.5f, clipFromBox[2] * 0.5f);
  std::array<Projected, 8> projected{};
  for (int i = 0; i < 8; ++i)
    if (!Project(clip[i], projected[i])) return;
  const std::array<glm::vec4, 8> world = BoxCorners(model[3], model[0] * 0.5f, model[1] * 0.5f, model[2] * 0.5f);

  // The faces turned to the eye. The surface seen at a point of the outline is the front
  // face whose plane the sight line crosses last, the one whose nearness there is least.
  std::array<FaceNearness, 3> faces{};
  int faceCount = 0;
  const glm::vec3 center(model[3]);
  for (int axis = 0; axis < 3; ++axis)
    for (int side = 0; side < 2; ++side) {
      std::array<int, 4> corners{};
      int n = 0;
      for (int i = 0; i < 8; ++i)
        if (((i >> axis) & 1) == side) corners[n++] = i;
      const glm::vec3 faceCenter =
          glm::vec3(world[corners[0]] + world[corners[1]] + world[corners[2]] + world[corners[3]]) * 0.25f;
      const glm::vec3 outward = faceCenter - center;
      if (glm::dot(outward, eye_ - faceCenter) <= 0.0f) continue;
      const Projected& p0 = projected[corners[0]];
      const Projected& p1 = projected[corners[1]];
      const Projected& p2 = projected[corners[2]];
      // corners 0, 1 and 2 of a face are three of its corners, not in a line
      const double x1 = p1.xy.x - p0.xy.x, y1 = p1.xy.y - p0.xy.y, q1 = p1.nearness - p0.nearness;
      const double x2 = p2.xy.x - p0.xy.x, y2 = p2.xy.y - p0.xy.y, q2 = p2.nearness - p0.nearness;
      const double det = x1 * y2 - x2 * y1;
      FaceNearness& face = faces[faceCount++];
      if (std::abs(det) < kThinFace) {
        float farthest = p0.nearness;
        for (int c : corners) farthest = std::min(farthest, projected[c].nearness);
        face.c = farthest;
        continue;
      }
      face.a = (q1 * y2 - q2 * y1) / det;
      face.b = (x1 * q2 - x2 * q1) / det;
      face.c = p0.nearness - face.a * p0.xy.x - face.b * p0.xy.y;
    }
  if (faceCount == 0) return;

  std::array<Point, 8> points{};
  for (int i = 0; i < 8; ++i) points[i] = {projected[i].xy.x, projected[i].xy.y};
  std::array<Point, 16> hull{};
  const int hullSize = ConvexHull(points, hull);
  if (hullSize < 3) return;
  double minX = hull[0].x, maxX = hull[0].x, minY = hull[0].y, maxY = hull[0].y;
  for (int i = 1; i < hullSize; ++i) {
    minX = std::min(minX, hull[i].x), maxX = std::max(maxX, hull[i].x);
    minY = std::min(minY, hull[i].y), maxY = std::max(maxY, hull[i].y);
  }
  // Grid corners inside the outline: corner (i, j) lies at x = -1 + 2i/kColumns, y = -1 + 2j/kRows.
  const int i0 = std::clamp(static_cast<int>(std::ceil((minX + 1.0) * 0.5 * kColumns)), 0, kColumns);
  const int i1 = std::clamp(static_cast<int>(std::floor((maxX + 1.0) * 0.5 * kColumns)), 0, kColumns);
  const int j0 = std::clamp(static_cast<int>(std::ceil((minY + 1.0) * 0.5 * kRows)), 0, kRows);
  const int j1 = std::clamp(static_cast<int>(std::floor((maxY + 1.0) * 0.5 * kRows)), 0, kRows);
  if (i0 >= i1 || j0 >= j1) return;  // covers no whole cell
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const Point p{-1.0 + 2.0 * i / kColumns, -1.0 + 2.0 * j / kRows};
      bool inside = true;
      for (int e = 0; e < hullSize && inside; ++e) inside = Cross(hull[e], hull[e + 1], p) >= 0.0;
      float nearness = -1.0f;
      if (inside) {
        double least = faces[0].At(p.x, p.y);
        for (int f = 1; f < faceCount; ++f) least = std::min(least, faces[f].At(p.x, p.y));
        nearness = static_cast<float>(least);
      }
      corners_[j * (kColumns + 1) + i] = nearness;
    }
  for (int j = j0; j < j1; ++j)
    for (int i = i0; i < i1; ++i) {
      const float* row = &corners_[j * (kColumns + 1) + i];
      const float least = std::min({row[0], row[1], row[kColumns + 1], row[kColumns + 2]});
      if (least <= 0.0f) continue;  // a corner outside the outline: not covered whole
      float& cell = cells_[j * kColumns + i];
      cell = std::max(cell, least);
    }
}

bool OcclusionBuffer::Hides(const Bounds& box) const {
  const std::array<glm::vec4, 8> clip =
      BoxCorners(viewProjection_ * glm::vec4(box.center, 1.0f), viewProjection_[0] * box.extents.x,
                 viewProjection_[1] * box.extents.y, viewProjection_[2] * box.extents.z);
  glm::vec2 minXy(0.0f), maxXy(0.0f);
  float nearest = 0.0f;
  for (int i = 0; i < 8; ++i) {
    Projected p{};
    if (!Project(clip[i], p)) return false;
    minXy = i == 0 ? p.xy : glm::min(minXy, p.xy);
    maxXy = i == 0 ? p.xy : glm::max(maxXy, p.xy);
    nearest = std::max(nearest, p.nearness);
  }
  if (maxXy.x < -1.0f || maxXy.y < -1.0f || minXy.x > 1.0f || minXy.y > 1.0f) return false;  // the view's own business
  const auto column = [](float x) {
    return std::clamp(static_cast<int>(std::floor((x + 1.0f) * 0.5f * kColumns)), 0, kColumns - 1);
  };
  const auto row = [](float y) {
    return std::clamp(static_cast<int>(std::floor((y + 1.0f) * 0.5f * kRows)), 0, kRows - 1);
  };
  const float needed = nearest * (1.0f + kMargin);
  for (int j = row(minXy.y), lastRow = row(maxXy.y); j <= lastRow; ++j)
    for (int i = column(minXy.x), lastColumn = column(maxXy.x); i <= lastColumn; ++i)
      if (!(cells_[j * kColumns + i] > needed)) return false;
  return true;
}

}  // namespace engine
