#pragma once

// Registers what can be stood at or struck (the base of bowls, food, creatures and the player) by the names scene files
// use.
void RegisterTargetTypes();
