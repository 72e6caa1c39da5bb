#pragma once
// The "audio" section of the run report, measured on the mixed output (also headless):
// sources (voices playing now), peak (the largest output sample over the run, 0..1),
// clipped (output samples at or above full scale over the run), voices (idle meows started
// over the run, by cat object name) and music (the clip of the music playing, or null).
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

nlohmann::json AudioJson(engine::World& world);
