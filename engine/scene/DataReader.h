#pragma once
// Shared by the small JSON asset files (animation controllers, pose files, materials):
// reading the file with a size limit, and a LoadContext whose errors read
// "<file>: <where>: field '<field>': <message>". Such files hold plain values only.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/platform/DataFile.h"
#include "engine/scene/Fields.h"

namespace engine {

// The whole file; SceneDataError if it is missing, not a regular file, unreadable or over maxBytes.
std::string ReadSceneDataFile(const std::string& fullPath, std::size_t maxBytes = MaxBytesOf(DataKind::SceneData));

class DataReader : public LoadContext {
 public:
  explicit DataReader(std::string file) : file_(std::move(file)) {}

  std::string Location() const override;
  void ReadObjectRef(const Json&, std::function<void(GameObject*)>) override;
  const Template* ReadTemplate(const Json&) override;
  std::string ReadAssetPath(const Json&) override;
  Assets& assets() override;

 protected:
  // The parsed document, which must be a JSON object holding only the allowed keys.
  Json ParseObject(std::string_view text, const char* what, std::initializer_list<std::string_view> keys);
  float ReadNonNegative(const Json& v) const;
  // The array object[key], of at most max entries (what they are, for the error). The key
  // stays the field being read, so that errors in the entries name it too.
  const Json& ReadList(const Json& object, const char* key, std::size_t max, const char* what);

  const std::string& file() const { return file_; }
  std::string where_;  // the entry being read, for errors

 private:
  std::string file_;
};

}  // namespace engine
