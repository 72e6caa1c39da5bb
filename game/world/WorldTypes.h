#pragma once

// Registers the components of start-up, scene loading, the day and its lights and sounds by the names scene files use.
void RegisterWorldTypes();
