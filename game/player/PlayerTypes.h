#pragma once

// Registers the player's side of the cat (its needs and save, camera, installer and state hooks) by the names scene
// files use.
void RegisterPlayerTypes();
