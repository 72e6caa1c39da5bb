/*
 * Builds the ad configuration from stored settings, with the struct's defaults as fallbacks, and
 * brings out-of-range numbers back into range.
 */
#include "engine/ads/AdsConfig.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/platform/Settings.h"

namespace engine {

AdsConfig AdsConfig::FromSettings() {
  AdsConfig config;
  // A stored 1.5 becomes 1, and -0.2 becomes 0.
  config.fillRate = Mathf::Clamp01(Settings::GetFloat("ads.fillRate", config.fillRate));
  config.loadDelay = std::max(0.0f, Settings::GetFloat("ads.loadDelay", config.loadDelay));
  config.showLength = std::max(0.0f, Settings::GetFloat("ads.showLength", config.showLength));
  config.failLoad = Settings::GetInt("ads.failLoad", 0) != 0;
  config.failShow = Settings::GetInt("ads.failShow", 0) != 0;
  config.closeEarly = Settings::GetInt("ads.closeEarly", 0) != 0;
  // autoClose is not read from the settings and stays true.
  return config;
}

}  // namespace engine
