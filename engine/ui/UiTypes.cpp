#include "engine/ui/UiTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/VirtualButton.h"

namespace engine {

// The enums' traits live here: this is the only place that declares their fields.
template <>
struct FieldTraits<ImageType> {
  static void Load(const Json& v, ImageType& out, LoadContext& ctx) { out = ctx.ReadEnum<ImageType>(v, kImageTypeNames, "image type"); }
};
template <>
struct FieldTraits<FillMethod> {
  static void Load(const Json& v, FillMethod& out, LoadContext& ctx) {
    out = ctx.ReadEnum<FillMethod>(v, kFillMethodNames, "fill method");
  }
};
template <>
struct FieldTraits<FillOrigin> {
  static void Load(const Json& v, FillOrigin& out, LoadContext& ctx) {
    out = ctx.ReadEnum<FillOrigin>(v, kFillOriginNames, "fill origin");
  }
};
template <>
struct FieldTraits<TextAnchor> {
  static void Load(const Json& v, TextAnchor& out, LoadContext& ctx) {
    out = ctx.ReadEnum<TextAnchor>(v, kTextAnchorNames, "text alignment");
  }
};

void RegisterUiTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<Joystick>("Joystick");
  registry.Register<TouchPad>("TouchPad");
  registry.Register<VirtualButton>("VirtualButton");
}

}  // namespace engine
