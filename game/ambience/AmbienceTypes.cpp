/*
 * Binds the ambience component to its name in the shared registry.
 */
#include "game/ambience/AmbienceTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ambience/AmbienceLayer.h"

void RegisterAmbienceTypes() { engine::TypeRegistry::Instance().Register<AmbienceLayer>("AmbienceLayer"); }
