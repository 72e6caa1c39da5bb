/*
 * Computes the smooth fade that silences a voice over the last quarter before its maximum
 * distance.
 */
#include "engine/audio/AudioVoice.h"

namespace engine {

float DistanceFade(float distance, float maxDistance) {
  const float fadeFrom = 0.75f * maxDistance;
  if (distance <= fadeFrom) return 1;
  if (distance >= maxDistance) return 0;
  // With maxDistance 30 and distance 26.25, t is 0.5 and so is the result.
  const float t = (maxDistance - distance) / (maxDistance - fadeFrom);
  return t * t * (3 - 2 * t);
}

}  // namespace engine
