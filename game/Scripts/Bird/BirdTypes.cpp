/*
 * Adds BirdAI to the shared type registry under its class name.
 */
#include "Scripts/Bird/BirdTypes.h"

#include "Scripts/Bird/BirdAI.h"
#include "Scripts/Interactables/Food.h"
#include "engine/scene/TypeRegistry.h"

void RegisterBirdTypes() { engine::TypeRegistry::Instance().Register<BirdAI>("BirdAI"); }
