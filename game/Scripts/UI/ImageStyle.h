#pragma once
// Sets how the Image on the same object is drawn (Simple, Sliced, Filled). Scene data
// cannot reach the Image's own "type" field: a component's "type" key names the component.
#include "engine/core/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

class ImageStyle : public engine::Component {
 public:
  struct Type {
    engine::ImageType value = engine::ImageType::Simple;
  };

  template <class F>
  static void DeclareFields(F& f) {
    f("imageType", &ImageStyle::imageType);
  }

  Type imageType;

  void Awake() override;
};

template <>
struct engine::FieldTraits<ImageStyle::Type> {
  static void Load(const Json& v, ImageStyle::Type& out, LoadContext& ctx) {
    out.value = static_cast<ImageType>(ctx.ReadEnum(v, kImageTypeNames, 3, "image type"));
  }
};
