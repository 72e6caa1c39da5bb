#pragma once

// Registers the small helper components (scene reload, needs restore, switch button) by name.
void RegisterUtilityTypes();
