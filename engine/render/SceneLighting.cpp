/*
 * Copies this component's fields into the world's shared RenderSettings on each enable. Later
 * edits to the fields wait for the next enable, and the component enabled last wins.
 */
#include "engine/render/SceneLighting.h"

#include "engine/core/GameObject.h"

namespace engine {

void SceneLighting::OnEnable() {
  RenderSettings& settings = gameObject().world()->Get<RenderSettings>();
  settings.ambientLight = ToColor(ambientLight);
  settings.ambientGroundShade = ambientGroundShade;
  settings.fog = fog;
  settings.fogColor = ToColor(fogColor);
  settings.fogMode = fogMode;
  settings.fogDensity = fogDensity;
  settings.fogStartDistance = fogStartDistance;
  settings.fogEndDistance = fogEndDistance;
  settings.skyFromFog = skyFromFog;
}

}  // namespace engine
