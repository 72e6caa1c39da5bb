/*
 * Passes the frame's time to the progress service, which decides when to save.
 */
#include "game/save/AutoSave.h"

#include "engine/core/Time.h"
#include "game/save/UserDataService.h"

void AutoSave::DeclareDependencies(engine::DependencyList& d) { d(&AutoSave::userData_); }

void AutoSave::LateUpdate() { userData_->AutoSave(engine::Time::deltaTime()); }
