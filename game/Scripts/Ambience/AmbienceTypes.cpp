/*
 * Adds AmbienceLayer to the shared type registry under its class name.
 */
#include "Scripts/Ambience/AmbienceTypes.h"

#include "Scripts/Ambience/AmbienceLayer.h"
#include "engine/scene/TypeRegistry.h"

void RegisterAmbienceTypes() { engine::TypeRegistry::Instance().Register<AmbienceLayer>("AmbienceLayer"); }
