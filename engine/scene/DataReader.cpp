#include "engine/scene/DataReader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneDataError.h"

namespace engine {

std::string ReadDataFile(const std::string& fullPath, std::uintmax_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(fullPath, error);
  if (error) {
    if (!std::filesystem::exists(fullPath)) throw SceneDataError(fullPath + ": file not found");
    throw SceneDataError(fullPath + ": cannot be read (" + error.message() + ")");
  }
  if (size > maxBytes) throw SceneDataError(fullPath + ": larger than " + std::to_string(maxBytes) + " bytes");
  std::string text(static_cast<std::size_t>(size), '\0');
  std::ifstream in(fullPath, std::ios::binary);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    throw SceneDataError(fullPath + ": cannot be read");
  return text;
}

std::string DataReader::Location() const {
  std::string text = file_;
  if (!where_.empty()) text += ": " + where_;
  if (!field_.empty()) text += ": field '" + field_ + "'";
  return text;
}

void DataReader::ReadObjectRef(const Json&, std::function<void(GameObject*)>) { Fail("references are not allowed here"); }
const Template* DataReader::ReadTemplate(const Json&) { Fail("templates are not allowed here"); }
std::string DataReader::ReadAssetPath(const Json&) { Fail("assets are not allowed here"); }
Assets& DataReader::assets() { Fail("assets are not allowed here"); }

Json DataReader::ParseObject(std::string_view text, const char* what, std::initializer_list<std::string_view> keys) {
  Json root;
  try {
    root = Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    Fail(std::string("syntax error: ") + e.what());
  }
  if (!root.is_object()) Fail(std::string("a ") + what + " must be a JSON object");
  RefuseUnknownKeys(root, keys);
  return root;
}

float DataReader::ReadNonNegative(const Json& v) const {
  const float value = ReadFloat(v);
  if (value < 0.0f) Fail("must not be negative");
  return value;
}

const Json& DataReader::ReadList(const Json& object, const char* key, std::size_t max, const char* what) {
  field_ = key;
  const Json& list = Member(object, key);
  if (ArraySize(list) > max) Fail("more than " + std::to_string(max) + " " + what);
  return list;
}

}  // namespace engine
