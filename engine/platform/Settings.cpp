/*
 * Serves settings from one JSON object in memory and saves that whole object after a change.
 * Values() is the way in: its first call reads and parses the file, and later calls return the
 * same object until Reload() drops it. Getters fall back to the caller's default, while setters
 * change the object first and then call Write().
 */
#include "engine/platform/Settings.h"

#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/SettingsReader.h"

namespace engine {
namespace {

std::optional<nlohmann::json>& Cache() {
  static std::optional<nlohmann::json> values;
  return values;
}

// A damaged file is kept aside, never silently replaced by the next write.
void KeepDamagedFileAside(const std::string& path, const std::string& why) {
  try {
    Log::Warning("settings file " + path + " is damaged (" + why + "); kept aside as " + KeepAside(path));
  } catch (const FileError& e) {
    Log::Error("settings file " + path + " is damaged (" + why + ") and cannot be kept aside: " + e.what());
  }
}

nlohmann::json& Values() {
  auto& cache = Cache();
  if (cache) return *cache;
  // The empty object goes in before the read, so a missing or damaged file still leaves something
  // to return, and the file is not tried again on the next call.
  cache = nlohmann::json::object();
  const std::string path = Settings::FilePath();
  try {
    cache = settings::Parse(ReadDataFile(path, DataKind::StoredSettings));
  } catch (const DataFileError& e) {
    // A missing file is normal before the first save, so it passes without a warning.
    if (e.reason != DataFileError::Reason::Missing) KeepDamagedFileAside(path, e.what());
  } catch (const settings::DamagedSettings& e) {
    KeepDamagedFileAside(path, e.what());
  }
  return *cache;
}

// A failed save is only logged: the change stays in memory, and the next successful write includes
// it because the whole object is written each time.
void Write() {
  try {
    // A string set by code that is not UTF-8 is written with replacement characters.
    WriteFileAtomically(Settings::FilePath(),
                        Values().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  } catch (const FileError& e) {
    Log::Error(std::string("settings not saved: ") + e.what());
  }
}

// Keys warned about since the file was read: one warning each.
std::set<std::string>& Warned() {
  static std::set<std::string> keys;
  return keys;
}

// A stored value of the wrong kind or out of range reads as absent.
void WarnUnusable(const std::string& key, const nlohmann::json& value) {
  if (Warned().insert(key).second)
    Log::Warning("stored setting '" + key +
                 "' = " + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                 " is not usable here; the default is used");
}

template <class T>
T Get(const std::string& key, T fallback) {
  const auto& values = Values();
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  std::optional<T> value;
  // The branch is chosen at compile time because each reader returns a different optional type; a
  // T that is neither string nor int is read as float.
  if constexpr (std::is_same_v<T, std::string>)
    value = settings::AsString(*it);
  else if constexpr (std::is_same_v<T, int>)
    value = settings::AsInt(*it);
  else
    value = settings::AsFloat(*it);
  // With "volume" stored as "loud", GetInt("volume", 5) warns once and returns 5; the stored text
  // stays as it is.
  if (!value) WarnUnusable(key, *it);
  return value.value_or(fallback);
}

template <class T>
void Set(const std::string& key, const T& value) {
  Values()[key] = value;
  Write();
}

}  // namespace

std::string Settings::FilePath() { return DataFolder::ConfigPath() + "/settings.json"; }

int Settings::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float Settings::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}
// Looks only at presence, so a key whose value the getters reject still counts.
bool Settings::HasKey(const std::string& key) { return Values().contains(key); }

void Settings::SetInt(const std::string& key, int value) { Set(key, value); }
void Settings::SetFloat(const std::string& key, float value) { Set(key, value); }
void Settings::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Settings::SetInts(std::initializer_list<std::pair<std::string, int>> values) {
  // If a key is listed twice, the later value wins.
  for (const auto& [key, value] : values) Values()[key] = value;
  Write();
}

void Settings::DeleteKey(const std::string& key) {
  if (Values().erase(key) > 0) Write();
}

void Settings::DeleteAll() {
  Values() = nlohmann::json::object();
  Write();
}

void Settings::Reload() {
  // Destroys the cached object, so a reference obtained from Values() must not be kept across this
  // call.
  Cache().reset();
  Warned().clear();
}

}  // namespace engine
