#pragma once

// Registers the components of saved progress by the names scene files use.
void RegisterSaveTypes();
