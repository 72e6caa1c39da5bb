#pragma once
// Registers the component types of the saved-progress services with the type registry.
void RegisterServicesTypes();
