/*
 * Adds MouseAI to the shared type registry under its class name.
 */
#include "Scripts/Mouse/MouseTypes.h"

#include "Scripts/Interactables/Food.h"
#include "Scripts/Mouse/MouseAI.h"
#include "engine/scene/TypeRegistry.h"

void RegisterMouseTypes() { engine::TypeRegistry::Instance().Register<MouseAI>("MouseAI"); }
