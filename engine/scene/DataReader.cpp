/*
 * Gives small JSON asset files their reading helpers and error locations. Failures pass through
 * Fail, which puts Location in front of the message, so where_ and field_ must be up to date
 * before a value is read.
 */
#include "engine/scene/DataReader.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneDataError.h"

namespace engine {

std::string ReadSceneDataFile(const std::string& fullPath, std::size_t maxBytes) {
  try {
    return ReadDataFile(fullPath, maxBytes);
  } catch (const DataFileError& e) {
    // Callers then have a single error type to catch for bad scene data, whether the file or its
    // contents failed.
    throw SceneDataError(e.what());
  }
}

// Empty parts are left out: with only a file and a field, the text is "a.json: field 'speed'".
std::string DataReader::Location() const {
  std::string text = file_;
  if (!where_.empty()) text += ": " + where_;
  if (!field_.empty()) text += ": field '" + field_ + "'";
  return text;
}

void DataReader::ReadObjectRef(const Json&, std::function<void(GameObject*)>) {
  Fail("references are not allowed here");
}
const Template* DataReader::ReadTemplate(const Json&) { Fail("templates are not allowed here"); }
std::string DataReader::ReadAssetPath(const Json&) { Fail("assets are not allowed here"); }
Assets& DataReader::assets() { Fail("assets are not allowed here"); }

Json DataReader::ParseObject(std::string_view text, const char* what, std::initializer_list<std::string_view> keys) {
  // Fail does not return, so the key check runs only on an object.
  const Json root = ParseJson(text);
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
  // Set before the lookup so that a missing key is named too, and not cleared afterwards as
  // ReadKey does.
  field_ = key;
  const Json& list = Member(object, key);
  if (ArraySize(list) > max) Fail("more than " + std::to_string(max) + " " + what);
  return list;
}

}  // namespace engine
