/*
 * Enters GoatAI in the type registry under its class name.
 */
#include "Scripts/Goat/GoatTypes.h"

#include "Scripts/Goat/GoatAI.h"
#include "engine/scene/TypeRegistry.h"

void RegisterGoatTypes() { engine::TypeRegistry::Instance().Register<GoatAI>("GoatAI"); }
