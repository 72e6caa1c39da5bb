#pragma once
// Stored settings: small values by key, kept in "settings.json" in the config folder and
// written (atomically) whenever one is set. Read once, on first use.
#include <initializer_list>
#include <string>
#include <utility>

namespace engine {

class Settings {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // Sets each of them, with one write of the file for all.
  static void SetInts(std::initializer_list<std::pair<std::string, int>> values);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Forgets what was read, so the next use reads the file of the current data folder again.
  static void Reload();
  static std::string FilePath();
};

}  // namespace engine
