// Draws the game's icon, an orange cat's head, at the sizes desktops ask for, and writes
// each as an RGBA PNG (assets/icons/towncat-<size>.png). The window shows one of them; the
// install puts each in share/icons/hicolor/<size>x<size>/apps/towncat.png. The output is
// deterministic and committed. To change the icon, edit it here and regenerate:
//
//   cmake --build build --target make_icon
//   build/tools/make_icon assets/icons           # writes the .png files
//   build/tools/make_icon --check assets/icons   # 0 when the files match this tool
//
// --check compares decoded pixels (a channel may differ by a rounding step, as the maths
// library may round differently elsewhere) and names every file that does not match.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "GeneratorCommandLine.h"

namespace {

constexpr std::array kSizes = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr int kSamplesPerSide = 4;  // 16 samples a pixel: smooth edges at every size
constexpr int kTolerance = 2;

struct Vec {
  double x, y;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

struct Colour {
  double r, g, b;
};

constexpr Colour kFur{0.96, 0.56, 0.16};
constexpr Colour kStripe{0.78, 0.38, 0.07};
constexpr Colour kOutline{0.22, 0.11, 0.04};
constexpr Colour kInnerEar{0.98, 0.68, 0.66};
constexpr Colour kEye{0.72, 0.86, 0.22};
constexpr Colour kPupil{0.08, 0.08, 0.06};
constexpr Colour kNose{0.93, 0.45, 0.50};
constexpr Colour kMuzzle{0.99, 0.90, 0.78};

// Signed distances, in units of the icon's side: negative inside.
double Circle(Vec p, Vec centre, double radius) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; }

double Ellipse(Vec p, Vec centre, double rx, double ry) {
  // Scaled to a unit circle: exact enough for small, round shapes.
  const double d = std::hypot((p.x - centre.x) / rx, (p.y - centre.y) / ry);
  return (d - 1.0) * std::min(rx, ry);
}

double Segment(Vec p, Vec a, Vec b) {
  const Vec ab = b - a;
  const double t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0, 1.0);
  return std::hypot(p.x - (a.x + ab.x * t), p.y - (a.y + ab.y * t));
}

double Triangle(Vec p, Vec a, Vec b, Vec c) {
  const double edge = std::min({Segment(p, a, b), Segment(p, b, c), Segment(p, c, a)});
  const double s1 = Cross(b - a, p - a), s2 = Cross(c - b, p - b), s3 = Cross(a - c, p - c);
  const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  return inside ? -edge : edge;
}

Vec Mirror(Vec p) { return {1.0 - p.x, p.y}; }

// The colour at a point of the icon (0..1 across, 0 at the top), or none outside the head.
bool Paint(Vec p, double outlineWidth, Colour& out) {
  const Vec q = p.x > 0.5 ? Mirror(p) : p;  // the head is symmetric: draw the left half
  const double head = Circle(p, {0.5, 0.58}, 0.37);
  const double ear = Triangle(q, {0.11, 0.47}, {0.19, 0.07}, {0.47, 0.28});
  const double shape = std::min(head, ear);
  if (shape > 0) return false;
  out = kFur;
  if (Triangle(q, {0.19, 0.40}, {0.22, 0.16}, {0.37, 0.29}) < 0) out = kInnerEar;
  for (const double x : {0.42, 0.5, 0.58})
    if (Ellipse(p, {x, 0.29}, 0.022, 0.075) < 0) out = kStripe;
  if (Ellipse(q, {0.43, 0.75}, 0.09, 0.07) < 0) out = kMuzzle;
  if (Ellipse(q, {0.35, 0.55}, 0.075, 0.085) < 0) out = kEye;
  if (Ellipse(q, {0.35, 0.555}, 0.024, 0.07) < 0) out = kPupil;
  if (Triangle(p, {0.45, 0.66}, {0.55, 0.66}, {0.5, 0.72}) < 0) out = kNose;
  if (shape > -outlineWidth) out = kOutline;
  return true;
}

std::vector<unsigned char> Draw(int size) {
  // An outline of at least a pixel, so that the head stands out from any panel at 16 px.
  const double outline = std::max(1.1 / size, 0.03);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < kSamplesPerSide; ++sy) {
        for (int sx = 0; sx < kSamplesPerSide; ++sx) {
          const Vec p{(x + (sx + 0.5) / kSamplesPerSide) / size, (y + (sy + 0.5) / kSamplesPerSide) / size};
          Colour c{};
          if (!Paint(p, outline, c)) continue;
          r += c.r, g += c.g, b += c.b, covered += 1;
        }
      }
      unsigned char* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      const double samples = kSamplesPerSide * kSamplesPerSide;
      const auto byte = [](double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      pixel[0] = covered > 0 ? byte(r / covered) : 0;
      pixel[1] = covered > 0 ? byte(g / covered) : 0;
      pixel[2] = covered > 0 ? byte(b / covered) : 0;
      pixel[3] = byte(covered / samples);
    }
  }
  return rgba;
}

bool Write(const std::string& path, int size, const std::vector<unsigned char>& rgba) {
  if (stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4) != 0) return true;
  std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
  return false;
}

bool Matches(const std::string& path, int size, const std::vector<unsigned char>& rgba) {
  int width = 0, height = 0, channels = 0;
  unsigned char* stored = stbi_load(path.c_str(), &width, &height, &channels, 4);
  bool same = stored && width == size && height == size;
  for (std::size_t i = 0; same && i < rgba.size(); ++i) same = std::abs(int(stored[i]) - int(rgba[i])) <= kTolerance;
  stbi_image_free(stored);
  if (!same) std::fprintf(stderr, "make_icon: %s does not match this tool; regenerate it\n", path.c_str());
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  const auto line = ReadGeneratorCommandLine(argc, argv, "make_icon", "assets/icons", status);
  if (!line) return status;
  bool ok = true;
  for (const int size : kSizes) {
    const std::string path = (line->folder / ("towncat-" + std::to_string(size) + ".png")).string();
    const auto rgba = Draw(size);
    ok = (line->check ? Matches(path, size, rgba) : Write(path, size, rgba)) && ok;
  }
  return ok ? 0 : 1;
}
