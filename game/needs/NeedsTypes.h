#pragma once

// Registers the components of needs, bowls, food, water and beds by the names scene files use.
void RegisterNeedsTypes();
