#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/scene/DataReader.h"

namespace engine {
namespace {
constexpr std::size_t kMaxFileBytes = 256 << 10;
constexpr std::size_t kMaxParts = 256;
}  // namespace

class MaterialReader final : public DataReader {
 public:
  using DataReader::DataReader;

  std::shared_ptr<const Material> Read(std::string_view text) {
    const Json root = ParseObject(text, "material", {"color", "parts"});
    auto material = std::make_shared<Material>();
    material->file_ = file();
    if (root.contains("color")) material->color_ = ReadColor(root.at("color"), "color");
    if (root.contains("parts")) {
      const Json& parts = root.at("parts");
      field_ = "parts";
      if (!parts.is_object()) Fail("expected an object of part paths and colours");
      if (parts.size() > kMaxParts) Fail("more than " + std::to_string(kMaxParts) + " parts");
      field_.clear();
      for (auto it = parts.begin(); it != parts.end(); ++it) {
        where_ = "part '" + it.key() + "'";
        material->parts_.emplace_back(it.key(), ReadColor(it.value(), "color"));
      }
      where_.clear();
    }
    return material;
  }

 private:
  Color ReadColor(const Json& v, const char* field) {
    field_ = field;
    Color color;
    if (v.is_string()) {
      const auto hex = Color::FromHex(ReadString(v));
      if (!hex) Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
      color = *hex;
    } else if (v.is_array() && v.size() == 3) {
      const glm::vec3 rgb = ReadVec3(v);
      color = {rgb.x, rgb.y, rgb.z, 1.0f};
    } else {
      const glm::vec4 rgba = ReadVec4(v);
      color = {rgba.x, rgba.y, rgba.z, rgba.w};
    }
    field_.clear();
    return color;
  }
};

std::shared_ptr<const Material> Material::LoadAsset(const std::string& fullPath) {
  return Parse(ReadSceneDataFile(fullPath, kMaxFileBytes), fullPath);
}

std::shared_ptr<const Material> Material::Parse(std::string_view json, const std::string& fileName) {
  return MaterialReader(fileName).Read(json);
}

std::optional<Color> Material::ColorFor(std::string_view path) const {
  for (const auto& [part, color] : parts_)
    if (part == path) return color;
  return color_;
}

}  // namespace engine
