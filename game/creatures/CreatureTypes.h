#pragma once

// Registers the components of the creatures and what can be struck by the names scene files use.
void RegisterCreatureTypes();
