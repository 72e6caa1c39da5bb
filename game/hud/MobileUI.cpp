/*
 * Sets its own object's active state at start to the opposite of the flag.
 */
#include "game/hud/MobileUI.h"

#include "engine/core/GameObject.h"

void MobileUI::Start() { gameObject().SetActive(!state); }
