#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/ui/PictureShapes.h"

namespace engine {
namespace {

using namespace shapes;

// The engine's own pictures: plain, rounded and sliced shapes, arrows, the joystick's, the
// close mark. The game's follow them (SetGamePictures).
const std::vector<SpritePicture>& EnginePictures() {
  static const std::vector<SpritePicture> pictures = {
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
      {"rounded", 20,
       [](glm::vec2 p) {
         return White(Cover(Box(p, {0.97f, 0.97f}, 0.5f)));
       }},
      {"panel", 20,
       [](glm::vec2 p) {
         const float d = Box(p, {0.97f, 0.97f}, 0.5f);
         const float edge = Cover(Ring(d + 0.06f, 0.05f));
         const float v = 1.0f - 0.35f * edge;
         return Color{v, v, v, Cover(d)};
       }},
      {"bar", 14,
       [](glm::vec2 p) {
         return White(Cover(Box(p, {0.97f, 0.6f}, 0.4f)));
       }},
      {"arrowRight", 0, [](glm::vec2 p) { return White(Cover(ArrowRight(p))); }},
      {"arrowUp", 0, [](glm::vec2 p) { return White(Cover(ArrowRight(Turn(p, 1)))); }},
      {"arrowLeft", 0, [](glm::vec2 p) { return White(Cover(ArrowRight(Turn(p, 2)))); }},
      {"arrowDown", 0, [](glm::vec2 p) { return White(Cover(ArrowRight(Turn(p, 3)))); }},
      {"close", 0,
       [](glm::vec2 p) {
         return White(Cover(
             Union(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.14f), Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.14f))));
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

std::vector<SpritePicture>& GamePictures() {
  static std::vector<SpritePicture> pictures;
  return pictures;
}

const SpritePicture& PictureAt(int index) {
  const auto& own = EnginePictures();
  const auto i = static_cast<std::size_t>(index);
  return i < own.size() ? own[i] : GamePictures()[i - own.size()];
}

// The RGBA texel at x, y of a picture's cell in the atlas's pixels.
const std::uint8_t* CellTexel(const std::vector<std::uint8_t>& pixels, Sprite sprite, int x, int y) {
  const int x0 = (sprite.index() % SpriteAtlas::kColumns) * SpriteAtlas::kCell;
  const int y0 = (sprite.index() / SpriteAtlas::kColumns) * SpriteAtlas::kCell;
  return &pixels[(static_cast<std::size_t>(y0 + y) * SpriteAtlas::kSize + static_cast<std::size_t>(x0 + x)) * 4];
}

}  // namespace

void SpriteAtlas::SetGamePictures(std::vector<SpritePicture> pictures) {
  if (EnginePictures().size() + pictures.size() > static_cast<std::size_t>(kCapacity))
    throw std::invalid_argument("the atlas holds " + std::to_string(kCapacity) + " pictures, not " +
                                std::to_string(EnginePictures().size() + pictures.size()));
  std::set<std::string, std::less<>> names;
  for (const SpritePicture& own : EnginePictures()) names.insert(own.name);
  for (const SpritePicture& picture : pictures)
    if (picture.name.empty() || !picture.paint || !names.insert(picture.name).second)
      throw std::invalid_argument("picture '" + picture.name + "' is unnamed, unpainted or named twice");
  GamePictures() = std::move(pictures);
}

int SpriteAtlas::Count() { return static_cast<int>(EnginePictures().size() + GamePictures().size()); }

std::string_view SpriteAtlas::NameOf(int index) {
  return index >= 0 && index < Count() ? std::string_view(PictureAt(index).name) : "";
}

int SpriteAtlas::IndexOf(std::string_view name) {
  // The first match wins, so a repeated name would hide the later picture.
  for (int i = 0; i < Count(); ++i)
    if (NameOf(i) == name) return i;
  return -1;
}

PixelRect SpriteAtlas::UvOf(Sprite sprite) {
  // A sprite without a picture uses cell 0, "white", and so draws as a plain rectangle.
  const int i = std::max(sprite.index(), 0);
  constexpr float cell = 1.0f / kColumns;
  // Half a texel in from each edge so neighbours never bleed in.
  constexpr float inset = 0.5f / kSize;
  return {static_cast<float>(i % kColumns) * cell + inset, static_cast<float>(i / kColumns) * cell + inset,
          cell - 2 * inset, cell - 2 * inset};
}

float SpriteAtlas::BorderOf(Sprite sprite) { return sprite.valid() ? PictureAt(sprite.index()).border : 0.0f; }

std::vector<std::uint8_t> SpriteAtlas::BuildPixels() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4, 0);
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (int i = 0; i < Count(); ++i) {
    const auto& paint = PictureAt(i).paint;
    const int x0 = (i % kColumns) * kCell, y0 = (i / kColumns) * kCell;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const glm::vec2 p{(static_cast<float>(x) + 0.5f) * kPixel - 1.0f,
                          1.0f - (static_cast<float>(y) + 0.5f) * kPixel};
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

std::string_view Sprite::name() const { return SpriteAtlas::NameOf(index_); }

void FieldTraits<Sprite>::Load(const Json& v, Sprite& out, LoadContext& ctx) {
  if (ctx.IsNull(v)) {
    out = Sprite();
    return;
  }
  const std::string name = ctx.ReadString(v);
  const auto sprite = Sprite::Named(name);
  // Fail must not return here, as the next line dereferences the optional.
  if (!sprite) ctx.Fail("unknown picture '" + name + "'");
  out = *sprite;
}

}  // namespace engine
