/*
 * Ties the interface's component classes to the names scene files know them by, and gives the
 * registry the spelled names of the enums among their fields.
 */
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

// The enums' names live here: this is the only place that declares their fields.
template <>
struct EnumNames<ImageType> {
  // A reference to the table, not a copy, so the names are kept in one place.
  static constexpr auto& names = kImageTypeNames;
  static constexpr const char* what = "image type";
};
template <>
struct EnumNames<FillMethod> {
  static constexpr auto& names = kFillMethodNames;
  static constexpr const char* what = "fill method";
};
template <>
struct EnumNames<FillOrigin> {
  static constexpr auto& names = kFillOriginNames;
  static constexpr const char* what = "fill origin";
};
template <>
struct EnumNames<TextAnchor> {
  static constexpr auto& names = kTextAnchorNames;
  static constexpr const char* what = "text alignment";
};

// The specialisations above must stay ahead of these calls: C++ wants an explicit specialisation
// declared before the first use that would instantiate it. Changing a string here breaks scene
// files that use it.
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
