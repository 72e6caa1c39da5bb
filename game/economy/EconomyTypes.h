#pragma once

// Registers the components of money, coins and rewards by the names scene files use.
void RegisterEconomyTypes();
