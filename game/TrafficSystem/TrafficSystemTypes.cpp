/*
 * Registers the Waypoint component under the name "Waypoint".
 */
#include "TrafficSystem/TrafficSystemTypes.h"

#include "TrafficSystem/Waypoint.h"
#include "engine/scene/TypeRegistry.h"

void RegisterTrafficSystemTypes() { engine::TypeRegistry::Instance().Register<Waypoint>("Waypoint"); }
