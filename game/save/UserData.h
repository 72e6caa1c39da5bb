#pragma once
// All progress that survives a restart of the game, saved and loaded whole by
// UserDataService. The members, in this order, are also the record's members in the
// save file, so their names and types must not change.
#include <cstdint>
#include <string>
#include <vector>

class UserData {
 public:
  UserData();

  float CurrentFoodAmount;
  float CurrentWaterAmount;
  float CurrentSleepAmount;
  std::vector<std::string> UnlockedSkins;  // scene-object names of the skins bought
  std::int32_t CurrentSkin;                // index into the shop's skins and the player's materials
  std::int32_t MoneyAmount;
  std::int32_t CurrentQuest;  // index into the quest manager's quests
  std::int32_t Tutorial;      // carried in the file; the tutorial keeps its state in the stored settings

  bool operator==(const UserData&) const = default;
};
