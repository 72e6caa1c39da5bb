#pragma once
// The exit-side partner of DisableRootMotion; likewise changes nothing for the cat.
#include "engine/animation/StateHook.h"

class EnableRootMotion final : public engine::StateHook {};
