#include "engine/platform/Settings.h"

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"

namespace engine {
namespace {

std::optional<nlohmann::json>& Cache() {
  static std::optional<nlohmann::json> values;
  return values;
}

// A damaged file is kept aside, never silently replaced by the next write.
void KeepDamagedFileAside(const std::string& path) {
  try {
    Log::Warning("settings file " + path + " is damaged; kept aside as " + KeepAside(path));
  } catch (const FileError& e) {
    Log::Error("settings file " + path + " is damaged and cannot be kept aside: " + e.what());
  }
}

nlohmann::json& Values() {
  auto& cache = Cache();
  if (cache) return *cache;
  cache = nlohmann::json::object();
  const std::string path = Settings::FilePath();
  std::ifstream in(path);
  if (!in) return *cache;
  try {
    auto parsed = nlohmann::json::parse(in);
    if (!parsed.is_object()) throw std::runtime_error("not an object");
    cache = std::move(parsed);
  } catch (const std::exception&) {
    in.close();
    KeepDamagedFileAside(path);
  }
  return *cache;
}

void Write() {
  try {
    WriteFileAtomically(Settings::FilePath(), Values().dump(2) + "\n");
  } catch (const FileError& e) {
    Log::Error(std::string("settings not saved: ") + e.what());
  }
}

template <class T>
T Get(const std::string& key, T fallback) {
  const auto& values = Values();
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->template get<std::string>() : fallback;
  } else {
    return it->is_number() ? it->template get<T>() : fallback;
  }
}

template <class T>
void Set(const std::string& key, const T& value) {
  Values()[key] = value;
  Write();
}

}  // namespace

std::string Settings::FilePath() { return DataFolder::Path() + "/settings.json"; }

int Settings::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float Settings::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}
bool Settings::HasKey(const std::string& key) { return Values().contains(key); }

void Settings::SetInt(const std::string& key, int value) { Set(key, value); }
void Settings::SetFloat(const std::string& key, float value) { Set(key, value); }
void Settings::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Settings::DeleteKey(const std::string& key) {
  if (Values().erase(key) > 0) Write();
}

void Settings::DeleteAll() {
  Values() = nlohmann::json::object();
  Write();
}

void Settings::Reload() { Cache().reset(); }

}  // namespace engine
