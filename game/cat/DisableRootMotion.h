#pragma once
// Marks states whose motion comes from the body, not the animation; the cat's body is
// always moved by its controller, so entering such a state changes nothing.
#include "engine/animation/StateHook.h"

class DisableRootMotion final : public engine::StateHook {};
