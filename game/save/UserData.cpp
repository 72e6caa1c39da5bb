#include "game/save/UserData.h"

// A first run starts with full needs, no skins and a little money.
UserData::UserData()
    : CurrentFoodAmount(100),
      CurrentWaterAmount(100),
      CurrentSleepAmount(100),
      CurrentSkin(0),
      MoneyAmount(50),
      CurrentQuest(0),
      Tutorial(0) {}
