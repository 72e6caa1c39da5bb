#include "Scripts/Installers/ServicesInstaller.h"

#include "Scripts/Services/TimeOfDayService.h"
#include "Scripts/Services/UserDataService.h"
#include "engine/di/Container.h"

void ServicesInstaller::InstallBindings(engine::Container& container) {
  // Eager: the service exists, with a default record, from the moment the container is built.
  container.BindInterfacesAndSelfTo<UserDataService>();
  container.BindInterfacesAndSelfTo<TimeOfDayService>();
}
