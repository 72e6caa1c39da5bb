#include "engine/render/PoseLibrary.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneDataError.h"

namespace engine {
namespace {

// Pose files are small; the bounds keep a broken file from costing much.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxPoses = 256;
constexpr std::size_t kMaxParts = 64;
constexpr std::size_t kMaxSpeedParameters = 4;

}  // namespace

class PoseReader final : public LoadContext {
 public:
  explicit PoseReader(std::string file) : file_(std::move(file)) {}

  std::shared_ptr<const PoseLibrary> Read(std::string_view text) {
    Json root;
    try {
      root = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
      Fail(std::string("syntax error: ") + e.what());
    }
    if (!root.is_object()) Fail("a pose file must be a JSON object");
    Allow(root, {"blendTime", "poses"});
    auto library = std::make_shared<PoseLibrary>();
    library->file_ = file_;
    if (root.contains("blendTime")) library->blendTime_ = NonNegative(root, "blendTime");
    if (!root.contains("poses")) Fail("a pose file needs poses");
    field_ = "poses";
    const Json& poses = root.at("poses");
    const std::size_t count = ArraySize(poses);
    if (count > kMaxPoses) Fail("more than " + std::to_string(kMaxPoses) + " poses");
    field_.clear();
    for (std::size_t i = 0; i < count; ++i) library->poses_.push_back(ReadPose(poses[i], i + 1));
    return library;
  }

  std::string Location() const override {
    std::string text = file_;
    if (!pose_.empty()) text += ": pose " + pose_;
    if (!part_.empty()) text += ": part '" + part_ + "'";
    if (!field_.empty()) text += ": field '" + field_ + "'";
    return text;
  }

  // Pose files hold no references, templates or nested assets.
  void ReadObjectRef(const Json&, std::function<void(GameObject*)>) override { Fail("references are not allowed here"); }
  const Template* ReadTemplate(const Json&) override { Fail("templates are not allowed here"); }
  std::string ReadAssetPath(const Json&) override { Fail("assets are not allowed here"); }
  Assets& assets() override { Fail("assets are not allowed here"); }

 private:
  void Allow(const Json& j, std::initializer_list<std::string_view> keys) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (std::string_view key : keys) known = known || it.key() == key;
      if (known) continue;
      field_ = it.key();
      Fail("unknown key");
    }
  }

  float NonNegative(const Json& j, const char* key) {
    field_ = key;
    const float value = ReadFloat(j.at(key));
    if (value < 0.0f) Fail("must not be negative");
    field_.clear();
    return value;
  }

  Pose ReadPose(const Json& j, std::size_t number) {
    pose_ = "#" + std::to_string(number);
    if (!j.is_object()) Fail("each pose must be a JSON object");
    Allow(j, {"state", "parameter", "period", "loop", "speedParameters", "parts"});
    Pose pose;
    for (const char* key : {"state", "parameter"}) {
      if (!j.contains(key)) continue;
      field_ = key;
      std::string name = ReadString(j.at(key));
      if (name.empty()) Fail("must not be empty");
      (key[0] == 's' ? pose.state : pose.parameter) = std::move(name);
      field_.clear();
    }
    if (pose.state.empty() == pose.parameter.empty()) Fail("a pose needs either a state or a parameter");
    pose_ += " ('" + (pose.state.empty() ? pose.parameter : pose.state) + "')";
    if (j.contains("period")) {
      field_ = "period";
      pose.period = ReadFloat(j.at("period"));
      if (*pose.period <= 0.0f) Fail("must be positive");
      field_.clear();
    }
    if (j.contains("loop")) {
      field_ = "loop";
      pose.loop = ReadBool(j.at("loop"));
      field_.clear();
    }
    if (j.contains("speedParameters")) {
      field_ = "speedParameters";
      const Json& names = j.at("speedParameters");
      const std::size_t count = ArraySize(names);
      if (count > kMaxSpeedParameters) Fail("more than " + std::to_string(kMaxSpeedParameters) + " names");
      for (std::size_t i = 0; i < count; ++i) pose.speedParameters.push_back(ReadString(names[i]));
      field_.clear();
    }
    field_ = "parts";
    if (!j.contains("parts") || !j.at("parts").is_object() || j.at("parts").empty()) Fail("a pose needs an object of parts");
    const Json& parts = j.at("parts");
    if (parts.size() > kMaxParts) Fail("more than " + std::to_string(kMaxParts) + " parts");
    field_.clear();
    for (auto it = parts.begin(); it != parts.end(); ++it) pose.channels.push_back(ReadChannel(it.key(), it.value()));
    pose_.clear();
    return pose;
  }

  PoseChannel ReadChannel(const std::string& part, const Json& j) {
    part_ = part;
    if (part.empty()) Fail("a part needs a name");
    if (!j.is_object()) Fail("each part must be a JSON object");
    Allow(j, {"position", "positionSwing", "rotation", "rotationSwing", "cycles", "phase"});
    PoseChannel channel;
    channel.part = part;
    const std::pair<const char*, glm::vec3*> vectors[] = {{"position", &channel.position},
                                                          {"positionSwing", &channel.positionSwing},
                                                          {"rotation", &channel.rotation},
                                                          {"rotationSwing", &channel.rotationSwing}};
    for (const auto& [key, out] : vectors) {
      if (!j.contains(key)) continue;
      field_ = key;
      *out = ReadVec3(j.at(key));
    }
    for (const auto& [key, out] : {std::pair{"cycles", &channel.cycles}, std::pair{"phase", &channel.phase}}) {
      if (!j.contains(key)) continue;
      field_ = key;
      *out = ReadFloat(j.at(key));
    }
    field_.clear();
    part_.clear();
    return channel;
  }

  std::string file_;
  std::string pose_;
  std::string part_;
  std::string field_;
};

std::shared_ptr<const PoseLibrary> PoseLibrary::LoadAsset(const std::string& fullPath) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(fullPath, error);
  if (error) throw SceneDataError(fullPath + ": cannot be read (" + error.message() + ")");
  if (size > kMaxFileBytes) throw SceneDataError(fullPath + ": a pose file may not exceed 1 MiB");
  std::string text(static_cast<std::size_t>(size), '\0');
  std::ifstream in(fullPath, std::ios::binary);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    throw SceneDataError(fullPath + ": cannot be read");
  return Parse(text, fullPath);
}

std::shared_ptr<const PoseLibrary> PoseLibrary::Parse(std::string_view json, const std::string& fileName) {
  return PoseReader(fileName).Read(json);
}

}  // namespace engine
