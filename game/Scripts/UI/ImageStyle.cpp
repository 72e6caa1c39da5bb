/*
 * Copies the loaded drawing type to the Image once, on Awake.
 */
#include "Scripts/UI/ImageStyle.h"

#include "engine/platform/Log.h"

void ImageStyle::Awake() {
  if (auto* image = GetComponent<engine::Image>())
    image->type = imageType.value;
  else
    engine::Log::Error("ImageStyle on '" + gameObject().Path() + "' has no Image to style");
}
