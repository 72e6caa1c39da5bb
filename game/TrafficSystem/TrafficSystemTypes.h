#pragma once
// Registers the route node type with the engine's type registry.
void RegisterTrafficSystemTypes();
