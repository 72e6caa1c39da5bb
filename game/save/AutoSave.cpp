#include "game/save/AutoSave.h"

#include "game/save/UserDataService.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"

void AutoSave::InjectDependencies(engine::Container& container) { Construct(container.Resolve<UserDataService>()); }

void AutoSave::LateUpdate() { _userData->AutoSave(engine::Time::deltaTime()); }
