#pragma once
// The app-wide services a scene's money parts resolve (the saved progress and the wallet),
// bound as the run binds them, for copying templates through the container in a test.
#include "engine/di/Container.h"
#include "game/economy/Wallet.h"
#include "game/save/UserDataService.h"

namespace moneytest {

struct RunServices {
  engine::Container container;
  UserDataService& userData = container.BindInterfacesAndSelfTo<UserDataService>();
  Wallet& wallet = container.BindInterfacesAndSelfTo<Wallet>(userData);
};

}  // namespace moneytest
