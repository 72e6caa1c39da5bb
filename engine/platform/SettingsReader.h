#pragma once
// Reading the text of the stored-settings file and its values. The file is ours, but a
// player or a disk can leave anything in it: a value of the wrong kind or out of range
// reads as absent, and a document nested deeper than any settings file is damaged.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::settings {

constexpr int kMaxDepth = 16;

struct DamagedSettings : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The settings in text: empty text (or white space only) holds none. Throws
// DamagedSettings unless the text is a JSON object nested at most kMaxDepth deep.
nlohmann::json Parse(std::string_view text);

// The value as the type asked for; nullopt when it is of another kind or out of the type's range.
std::optional<int> AsInt(const nlohmann::json& value);
std::optional<float> AsFloat(const nlohmann::json& value);
std::optional<std::string> AsString(const nlohmann::json& value);

}  // namespace engine::settings
