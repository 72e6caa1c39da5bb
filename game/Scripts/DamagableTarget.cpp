/*
 * Gives attackable targets a default in which a hit has no effect.
 */
#include "Scripts/DamagableTarget.h"

void DamagableTarget::RecieveDamage(int /*damage*/) {}
