/*
 * Enters the advertising manager in the shared type registry under its class name.
 */
#include "game/ads/AdsTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ads/AdsManager.h"

void RegisterAdsTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<AdsManager>("AdsManager");
}
