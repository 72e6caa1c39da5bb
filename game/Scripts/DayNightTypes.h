#pragma once

// Registers the day-night components (DayNightManager, LightingPreset) by name.
void RegisterDayNightTypes();
