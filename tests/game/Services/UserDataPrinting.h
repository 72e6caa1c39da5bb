/*
 * Streams a record as one braced line; GoogleTest picks the function up by the argument's type, so
 * a test that compares records includes this header to get readable failures.
 */
#pragma once
// Lets failing expectations show a UserData member by member.
#include <ostream>

#include "game/save/UserData.h"

inline void PrintTo(const UserData& r, std::ostream* os) {
  *os << "{food " << r.CurrentFoodAmount << ", water " << r.CurrentWaterAmount << ", sleep " << r.CurrentSleepAmount
      << ", skins [";
  for (const auto& skin : r.UnlockedSkins) *os << '"' << skin << "\" ";
  *os << "], skin " << r.CurrentSkin << ", money " << r.MoneyAmount << ", quest " << r.CurrentQuest << ", tutorial "
      << r.Tutorial << "}";
}
