/*
 * Reads a material's JSON into its colours and looks them up. LoadAsset reads the file under a
 * size limit and hands the text to Parse, where a MaterialReader fills a new Material and returns
 * it as const. While reading, field_ and where_ hold the place in the data, so they are set before
 * a step that can fail and cleared after it.
 */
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
    const Json root = ParseObject(text, "material", {"color", "parts", "slots"});
    auto material = std::make_shared<Material>();
    material->file_ = file();
    if (root.contains("color")) material->color_ = ReadColor(root.at("color"), "color");
    if (root.contains("parts")) material->parts_ = ReadNamedColors(root.at("parts"), "parts", "part path", "part");
    if (root.contains("slots")) material->slots_ = ReadNamedColors(root.at("slots"), "slots", "slot name", "slot");
    return material;
  }

 private:
  std::vector<std::pair<std::string, Color>> ReadNamedColors(const Json& named, const char* field, const char* key,
                                                             const char* noun) {
    field_ = field;
    if (!named.is_object()) Fail(std::string("expected an object of ") + key + "s and colours");
    // Exactly kMaxParts entries still pass.
    if (named.size() > kMaxParts) Fail("more than " + std::to_string(kMaxParts) + " " + field);
    // Cleared before the loop because ReadColor sets its own field for each entry.
    field_.clear();
    std::vector<std::pair<std::string, Color>> colors;
    for (auto it = named.begin(); it != named.end(); ++it) {
      where_ = std::string(noun) + " '" + it.key() + "'";
      colors.emplace_back(it.key(), ReadColor(it.value(), "color"));
    }
    where_.clear();
    return colors;
  }

  Color ReadColor(const Json& v, const char* field) {
    field_ = field;
    Color color;
    if (v.is_string()) {
      const auto hex = Color::FromHex(ReadString(v));
      if (!hex) Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
      color = *hex;
    } else if (v.is_array() && v.size() == 3) {
      // Three elements mean an opaque colour; other values that are not strings go to ReadVec4.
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

// The first match wins. A renderer at "Body/Head" in slot "fur" takes the colour of part
// "Body/Head" if there is one, then that of slot "fur", then color_, which may itself be empty.
std::optional<Color> Material::ColorFor(std::string_view path, std::string_view slot) const {
  for (const auto& [part, color] : parts_)
    if (part == path) return color;
  if (!slot.empty())
    for (const auto& [name, color] : slots_)
      if (name == slot) return color;
  return color_;
}

}  // namespace engine
