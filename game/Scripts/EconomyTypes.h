#pragma once

// Registers the money and advertising components (GameManager, AdsManager, MoneyReward) by name.
void RegisterEconomyTypes();
