#include "game/save/ServicesInstaller.h"

#include "game/world/TimeOfDayService.h"
#include "game/save/UserDataService.h"
#include "engine/di/Container.h"

void ServicesInstaller::InstallBindings(engine::Container& container) {
  // Eager: the service exists, with a default record, from the moment the container is built.
  container.BindInterfacesAndSelfTo<UserDataService>();
  container.BindInterfacesAndSelfTo<TimeOfDayService>();
}
