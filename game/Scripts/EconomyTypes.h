#pragma once

// Registers the money and advertising components (GameManager, Coin, AdsManager,
// MoneyReward) by name.
void RegisterEconomyTypes();
