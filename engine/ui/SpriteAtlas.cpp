#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine {
namespace {

// Shapes are signed distances in a cell spanning -1..1 (y up); one pixel is 2/kCell.
constexpr float kPixel = 2.0f / SpriteAtlas::kCell;

float Cover(float distance) { return std::clamp(0.5f - distance / kPixel, 0.0f, 1.0f); }
float Circle(glm::vec2 p, float r) { return glm::length(p) - r; }
float Box(glm::vec2 p, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}
// A convex polygon given counter-clockwise; outside each edge counts positive.
template <std::size_t N>
float Convex(glm::vec2 p, const std::array<glm::vec2, N>& corners) {
  float d = -1e9f;
  for (std::size_t i = 0; i < N; ++i) {
    const glm::vec2 a = corners[i], b = corners[(i + 1) % N];
    const glm::vec2 edge = glm::normalize(b - a);
    d = std::max(d, -(edge.x * (p.y - a.y) - edge.y * (p.x - a.x)));
  }
  return d;
}
float Union(float a, float b) { return std::min(a, b); }
float Cut(float shape, float hole) { return std::max(shape, -hole); }
float Ring(float d, float halfWidth) { return std::abs(d) - halfWidth; }
glm::vec2 Turn(glm::vec2 p, int quarterTurns) {
  for (int i = 0; i < quarterTurns; ++i) p = {p.y, -p.x};
  return p;
}

Color White(float coverage) { return {1, 1, 1, coverage}; }

float ArrowRight(glm::vec2 p) {
  const float shaft = Box(p - glm::vec2(-0.35f, 0.0f), {0.45f, 0.2f}, 0.05f);
  const float head = Convex<3>(p, {{{0.0f, -0.65f}, {0.9f, 0.0f}, {0.0f, 0.65f}}});
  return Union(shaft, head);
}

struct Picture {
  const char* name;
  float border;
  std::function<Color(glm::vec2)> paint;
};

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = {
      {"white", 0, [](glm::vec2) { return White(1); }},
      {"circle", 0, [](glm::vec2 p) { return White(Cover(Circle(p, 0.95f))); }},
      {"ring", 0,
       [](glm::vec2 p) {
         const float rim = Cover(Ring(Circle(p, 0.86f), 0.09f));
         const float inside = Cover(Circle(p, 0.86f)) * 0.3f;
         return White(std::max(rim, inside));
       }},
      {"knob", 0,
       [](glm::vec2 p) {
         const float shade = 1.0f - 0.35f * glm::length(p - glm::vec2(-0.3f, 0.3f));
         return Color{shade, shade, shade, Cover(Circle(p, 0.92f))};
       }},
      {"rounded", 20, [](glm::vec2 p) { return White(Cover(Box(p, {0.97f, 0.97f}, 0.5f))); }},
      {"panel", 20,
       [](glm::vec2 p) {
         const float d = Box(p, {0.97f, 0.97f}, 0.5f);
         const float edge = Cover(Ring(d + 0.06f, 0.05f));
         const float v = 1.0f - 0.35f * edge;
         return Color{v, v, v, Cover(d)};
       }},
      {"bar", 14, [](glm::vec2 p) { return White(Cover(Box(p, {0.97f, 0.6f}, 0.4f))); }},
      {"coin", 0,
       [](glm::vec2 p) {
         const float d = Circle(p, 0.95f);
         const bool rim = d > -0.17f || Ring(Circle(p, 0.55f), 0.05f) < 0;
         const bool mark = Box(p, {0.09f, 0.38f}, 0.06f) < 0;
         const Color gold{1.0f, 0.82f, 0.2f, 1}, dark{0.82f, 0.55f, 0.08f, 1};
         Color c = rim || mark ? dark : gold;
         c.a = Cover(d);
         return c;
       }},
      {"arrowRight", 0, [](glm::vec2 p) { return White(Cover(ArrowRight(p))); }},
      {"arrowUp", 0, [](glm::vec2 p) { return White(Cover(ArrowRight(Turn(p, 1)))); }},
      {"arrowLeft", 0, [](glm::vec2 p) { return White(Cover(ArrowRight(Turn(p, 2)))); }},
      {"arrowDown", 0, [](glm::vec2 p) { return White(Cover(ArrowRight(Turn(p, 3)))); }},
      {"jump", 0,
       [](glm::vec2 p) {
         const auto chevron = [&](float y) {
           return Union(Segment(p, {-0.6f, y - 0.35f}, {0, y + 0.2f}, 0.13f),
                        Segment(p, {0.6f, y - 0.35f}, {0, y + 0.2f}, 0.13f));
         };
         return White(Cover(Union(chevron(0.35f), chevron(-0.3f))));
       }},
      {"attack", 0,
       [](glm::vec2 p) {
         float d = Box(p - glm::vec2(0, -0.35f), {0.42f, 0.3f}, 0.28f);
         d = Union(d, Circle(p - glm::vec2(-0.62f, 0.12f), 0.2f));
         d = Union(d, Circle(p - glm::vec2(-0.24f, 0.5f), 0.21f));
         d = Union(d, Circle(p - glm::vec2(0.24f, 0.5f), 0.21f));
         d = Union(d, Circle(p - glm::vec2(0.62f, 0.12f), 0.2f));
         return White(Cover(d));
       }},
      {"emote", 0,
       [](glm::vec2 p) {
         float d = Ring(Circle(p, 0.82f), 0.1f);
         d = Union(d, Circle(p - glm::vec2(-0.3f, 0.25f), 0.12f));
         d = Union(d, Circle(p - glm::vec2(0.3f, 0.25f), 0.12f));
         const float smile = std::max(Ring(Circle(p - glm::vec2(0, 0.05f), 0.5f), 0.08f), p.y + 0.1f);
         return White(Cover(Union(d, smile)));
       }},
      {"camera", 0,
       [](glm::vec2 p) {
         float body = Union(Box(p - glm::vec2(0, -0.1f), {0.85f, 0.55f}, 0.15f),
                            Box(p - glm::vec2(-0.3f, 0.5f), {0.25f, 0.15f}, 0.05f));
         body = Cut(body, Ring(Circle(p - glm::vec2(0, -0.1f), 0.33f), 0.08f));
         return White(Cover(body));
       }},
      {"crouchOn", 0,
       [](glm::vec2 p) {
         return White(Cover(Cut(Circle(p, 0.95f), ArrowRight(Turn(p * 1.6f, 3)) / 1.6f)));
       }},
      {"crouchOff", 0,
       [](glm::vec2 p) {
         return White(Cover(Union(Ring(Circle(p, 0.86f), 0.09f), ArrowRight(Turn(p * 1.6f, 3)) / 1.6f)));
       }},
      {"close", 0,
       [](glm::vec2 p) {
         return White(Cover(Union(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.14f),
                                  Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.14f))));
       }},
      {"heart", 0,
       [](glm::vec2 p) {
         float d = Union(Circle(p - glm::vec2(-0.4f, 0.3f), 0.45f), Circle(p - glm::vec2(0.4f, 0.3f), 0.45f));
         d = Union(d, Convex<3>(p, {{{-0.8f, 0.12f}, {0.0f, -0.85f}, {0.8f, 0.12f}}}));
         return White(Cover(d));
       }},
      {"food", 0,
       [](glm::vec2 p) {
         const glm::vec2 q = (p - glm::vec2(0.15f, 0)) * glm::vec2(1.0f, 1.8f);
         float d = (glm::length(q) - 0.65f) / 1.8f;
         d = Union(d, Convex<3>(p, {{{-0.95f, -0.45f}, {-0.35f, 0.0f}, {-0.95f, 0.45f}}}));
         d = Cut(d, Circle(p - glm::vec2(0.45f, 0.08f), 0.08f));
         return White(Cover(d));
       }},
      {"water", 0,
       [](glm::vec2 p) {
         const float d =
             Union(Circle(p - glm::vec2(0, -0.3f), 0.58f), Convex<3>(p, {{{-0.5f, -0.05f}, {0.5f, -0.05f}, {0, 0.95f}}}));
         return White(Cover(d));
       }},
      {"sleep", 0,
       [](glm::vec2 p) { return White(Cover(Cut(Circle(p, 0.85f), Circle(p - glm::vec2(0.42f, 0.3f), 0.7f)))); }},
      {"quest", 0,
       [](glm::vec2 p) {
         return White(Cover(Union(Segment(p, {0, 0.75f}, {0, -0.2f}, 0.16f), Circle(p - glm::vec2(0, -0.68f), 0.17f))));
       }},
      {"star", 0,
       [](glm::vec2 p) {
         // Five points: the radius swings between the inner and the outer one with the angle.
         const float angle = std::atan2(p.x, p.y);
         const float sector = 2.0f * 3.14159265f / 5.0f;
         const float t = std::abs(std::remainder(angle, sector)) / (sector * 0.5f);
         return White(Cover(glm::length(p) - (0.4f + 0.55f * (1.0f - t) * (1.0f - t))));
       }},
  };
  return pictures;
}

// The RGBA texel at x, y of a picture's cell in the atlas's pixels.
const std::uint8_t* CellTexel(const std::vector<std::uint8_t>& pixels, Sprite sprite, int x, int y) {
  const int x0 = (sprite.index() % SpriteAtlas::kColumns) * SpriteAtlas::kCell;
  const int y0 = (sprite.index() / SpriteAtlas::kColumns) * SpriteAtlas::kCell;
  return &pixels[(static_cast<std::size_t>(y0 + y) * SpriteAtlas::kSize + static_cast<std::size_t>(x0 + x)) * 4];
}

}  // namespace

int SpriteAtlas::Count() { return static_cast<int>(Pictures().size()); }

std::string_view SpriteAtlas::NameOf(int index) {
  return index >= 0 && index < Count() ? Pictures()[static_cast<std::size_t>(index)].name : "";
}

int SpriteAtlas::IndexOf(std::string_view name) {
  for (int i = 0; i < Count(); ++i)
    if (NameOf(i) == name) return i;
  return -1;
}

PixelRect SpriteAtlas::UvOf(Sprite sprite) {
  const int i = std::max(sprite.index(), 0);
  constexpr float cell = 1.0f / kColumns;
  // Half a texel in from each edge so neighbours never bleed in.
  constexpr float inset = 0.5f / kSize;
  return {static_cast<float>(i % kColumns) * cell + inset, static_cast<float>(i / kColumns) * cell + inset,
          cell - 2 * inset, cell - 2 * inset};
}

float SpriteAtlas::BorderOf(Sprite sprite) {
  return sprite.valid() ? Pictures()[static_cast<std::size_t>(sprite.index())].border : 0.0f;
}

std::vector<std::uint8_t> SpriteAtlas::BuildPixels() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4, 0);
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (int i = 0; i < Count(); ++i) {
    const auto& paint = Pictures()[static_cast<std::size_t>(i)].paint;
    const int x0 = (i % kColumns) * kCell, y0 = (i / kColumns) * kCell;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const glm::vec2 p{(static_cast<float>(x) + 0.5f) * kPixel - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * kPixel};
        const Color c = paint(p);
        std::uint8_t* out = &pixels[(static_cast<std::size_t>(y0 + y) * kSize + static_cast<std::size_t>(x0 + x)) * 4];
        out[0] = byte(c.r);
        out[1] = byte(c.g);
        out[2] = byte(c.b);
        out[3] = byte(c.a);
      }
  }
  return pixels;
}

std::optional<Color> SpriteAtlas::PlainMiddleOf(Sprite sprite, const std::vector<std::uint8_t>& pixels) {
  const int border = static_cast<int>(BorderOf(sprite));
  if (border <= 1 || pixels.size() != static_cast<std::size_t>(kSize) * kSize * 4) return std::nullopt;
  const auto texel = [&](int x, int y) { return CellTexel(pixels, sprite, x, y); };
  const std::uint8_t* first = texel(border - 1, border - 1);
  for (int y = border - 1; y <= kCell - border; ++y)
    for (int x = border - 1; x <= kCell - border; ++x)
      if (!std::equal(first, first + 4, texel(x, y))) return std::nullopt;
  return Color{first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f};
}

int SpriteAtlas::InkDepthOf(Sprite sprite, const std::vector<std::uint8_t>& pixels) {
  const int border = static_cast<int>(BorderOf(sprite));
  const std::optional<Color> middle = PlainMiddleOf(sprite, pixels);
  if (!middle) return border;
  const std::uint8_t* plain = CellTexel(pixels, sprite, border - 1, border - 1);
  // Texel `in` from an edge, `along` it, on each of the four sides.
  const auto isPlain = [&](int in, int along) {
    const int sides[4][2] = {{along, in}, {along, kCell - 1 - in}, {in, along}, {kCell - 1 - in, along}};
    return std::all_of(std::begin(sides), std::end(sides), [&](const int(&xy)[2]) {
      const std::uint8_t* texel = CellTexel(pixels, sprite, xy[0], xy[1]);
      return std::equal(plain, plain + 4, texel);
    });
  };
  int depth = border;
  for (int in = border - 1; in >= 0; --in) {
    for (int along = border - 1; along <= kCell - border; ++along)
      if (!isPlain(in, along)) return depth;
    depth = in + 1;  // plain from texel `in` in: drawn plain from the next, which filtering reads with it
  }
  return depth;
}

std::optional<Sprite> Sprite::Named(std::string_view name) {
  const int index = SpriteAtlas::IndexOf(name);
  if (index < 0) return std::nullopt;
  return Sprite(index);
}

Sprite Sprite::Coin() { return *Named("coin"); }

std::string_view Sprite::name() const { return SpriteAtlas::NameOf(index_); }

void FieldTraits<Sprite>::Load(const Json& v, Sprite& out, LoadContext& ctx) {
  if (ctx.IsNull(v)) {
    out = Sprite();
    return;
  }
  const std::string name = ctx.ReadString(v);
  const auto sprite = Sprite::Named(name);
  if (!sprite) ctx.Fail("unknown picture '" + name + "'");
  out = *sprite;
}

}  // namespace engine
