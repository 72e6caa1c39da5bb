#pragma once

// Registers the soundscape's components (AmbienceLayer) by name.
void RegisterAmbienceTypes();
