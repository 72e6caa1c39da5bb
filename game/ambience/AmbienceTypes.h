#pragma once

// Registers the sound beds that fade with the hour and the cat's distance by the names scene files use.
void RegisterAmbienceTypes();
