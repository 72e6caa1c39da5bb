#include "game/ServicesInstaller.h"

#include "engine/di/Container.h"
#include "game/economy/Wallet.h"
#include "game/save/UserDataService.h"
#include "game/world/TimeOfDayService.h"

void ServicesInstaller::InstallBindings(engine::Container& container) {
  // Eager: the service exists, with a default record, from the moment the container is built.
  auto& userData = container.BindInterfacesAndSelfTo<UserDataService>();
  container.BindInterfacesAndSelfTo<Wallet>(userData);
  container.BindInterfacesAndSelfTo<TimeOfDayService>();
}
