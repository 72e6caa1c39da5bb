/*
 * Turns settings text into a JSON object and single values into C++ types; bad text throws, a bad
 * value gives nullopt.
 */
#include "engine/platform/SettingsReader.h"

#include <cmath>
#include <limits>

namespace engine::settings {

nlohmann::json Parse(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return nlohmann::json::object();
  // Runs during the parse, so too deep a document stops early; DamagedSettings is not a json
  // exception and passes the catch below.
  const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxDepth) throw DamagedSettings("nested more than " + std::to_string(kMaxDepth) + " deep");
    return true;
  };
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text, limitDepth);
  } catch (const nlohmann::json::exception& e) {
    throw DamagedSettings(e.what());
  }
  if (!parsed.is_object()) throw DamagedSettings("not a JSON object");
  return parsed;
}

std::optional<int> AsInt(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Negated so that NaN fails too. 2.9 passes and is cut to 2; 3e9 does not fit and gives nullopt.
  if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<float> AsFloat(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Checked as a double, before narrowing: 1e39 is above float's limit of about 3.4e38.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<std::string> AsString(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace engine::settings
