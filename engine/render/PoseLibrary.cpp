/*
 * Parses a pose file into an immutable, shared PoseLibrary, refusing anything malformed. LoadAsset
 * reads the text and hands it to Parse, which runs a PoseReader over the root object, then each
 * pose, then each part. On the way down the reader keeps where_ and field_ up to date, so that an
 * error can name the place; they must be set before a value is read and cleared after it.
 */
#include "engine/render/PoseLibrary.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/DataReader.h"

namespace engine {
namespace {

// Pose files are small; the bounds keep a broken file from costing much.
constexpr std::size_t kMaxPoseFileBytes = 1 << 20;
constexpr std::size_t kMaxPoses = 256;
constexpr std::size_t kMaxPoseParts = 64;
constexpr std::size_t kMaxSpeedParameters = 4;

}  // namespace

// Outside the unnamed namespace because PoseLibrary befriends engine::PoseReader by name, which
// lets it fill the private fields.
class PoseReader final : public DataReader {
 public:
  using DataReader::DataReader;

  // Without "blendTime" the library keeps its default, but "poses" is required. Poses stay in file
  // order and are numbered from 1 in errors.
  std::shared_ptr<const PoseLibrary> Read(std::string_view text) {
    const Json root = ParseObject(text, "pose file", {"blendTime", "poses"});
    auto library = std::make_shared<PoseLibrary>();
    library->file_ = file();
    if (root.contains("blendTime"))
      library->blendTime_ = ReadKey(root, "blendTime", [&](const Json& v) { return ReadNonNegative(v); });
    if (!root.contains("poses")) Fail("a pose file needs poses");
    const Json& poses = ReadList(root, "poses", kMaxPoses, "poses");
    field_.clear();
    for (std::size_t i = 0; i < poses.size(); ++i) library->poses_.push_back(ReadPose(poses[i], i + 1));
    return library;
  }

 private:
  Pose ReadPose(const Json& j, std::size_t number) {
    where_ = "pose #" + std::to_string(number);
    if (!j.is_object()) Fail("each pose must be a JSON object");
    RefuseUnknownKeys(j, {"state", "parameter", "period", "loop", "speedParameters", "parts"});
    Pose pose;
    for (const auto& [key, out] : {std::pair{"state", &pose.state}, std::pair{"parameter", &pose.parameter}}) {
      if (!j.contains(key)) continue;
      field_ = key;
      *out = ReadString(j.at(key));
      // Refusing empty names lets an empty string mean "key absent" in the check after this loop.
      if (out->empty()) Fail("must not be empty");
      field_.clear();
    }
    // The two sides are equal when both names are given or both are missing, so exactly one
    // passes.
    if (pose.state.empty() == pose.parameter.empty()) Fail("a pose needs either a state or a parameter");
    where_ += " ('" + (pose.state.empty() ? pose.parameter : pose.state) + "')";
    if (j.contains("period")) {
      field_ = "period";
      // An absent period stays unset rather than becoming a number, so the player can still choose
      // its own default; the same goes for loop.
      pose.period = ReadFloat(j.at("period"));
      if (*pose.period <= 0.0f) Fail("must be positive");
      field_.clear();
    }
    if (j.contains("loop")) pose.loop = ReadKey(j, "loop", [&](const Json& v) { return ReadBool(v); });
    if (j.contains("speedParameters")) {
      for (const Json& name : ReadList(j, "speedParameters", kMaxSpeedParameters, "names"))
        pose.speedParameters.push_back(ReadString(name));
      field_.clear();
    }
    field_ = "parts";
    if (!j.contains("parts") || !j.at("parts").is_object() || j.at("parts").empty())
      Fail("a pose needs an object of parts");
    const Json& parts = j.at("parts");
    if (parts.size() > kMaxPoseParts) Fail("more than " + std::to_string(kMaxPoseParts) + " parts");
    field_.clear();
    // Each part's place is built from this saved copy, as in "pose #1 ('Walk'): part 'LegFL'";
    // appending to where_ itself would pile up the part names.
    const std::string poseName = where_;
    for (auto it = parts.begin(); it != parts.end(); ++it) {
      where_ = poseName + ": part '" + it.key() + "'";
      pose.channels.push_back(ReadChannel(it.key(), it.value()));
    }
    where_.clear();
    return pose;
  }

  // Keys left out keep PoseChannel's defaults: no offset, no swing, one cycle and phase 0.
  PoseChannel ReadChannel(const std::string& part, const Json& j) {
    if (part.empty()) Fail("a part needs a name");
    if (!j.is_object()) Fail("each part must be a JSON object");
    RefuseUnknownKeys(j, {"position", "positionSwing", "rotation", "rotationSwing", "cycles", "phase"});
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
    return channel;
  }
};

// The path also serves as the name in errors and as the library's file().
std::shared_ptr<const PoseLibrary> PoseLibrary::LoadAsset(const std::string& fullPath) {
  return Parse(ReadSceneDataFile(fullPath, kMaxPoseFileBytes), fullPath);
}

std::shared_ptr<const PoseLibrary> PoseLibrary::Parse(std::string_view json, const std::string& fileName) {
  return PoseReader(fileName).Read(json);
}

}  // namespace engine
