#pragma once
// How the rig's settings read from scene files:
//   "xAxis": {"value": 0, "maxSpeed": 300, "minValue": -180, "maxValue": 180, "wrap": true,
//             "inputAxisName": "Mouse X", "invertInput": false}   (keys optional)
//   "recenterToTargetHeading": {"enabled": true, "waitTime": 1, "recenteringTime": 0.5}
//   "bindingMode": "TargetHeading" | "World"
#include "engine/camera/OrbitAxis.h"
#include "engine/camera/OrbitBinding.h"
#include "engine/scene/Fields.h"

namespace engine {

template <>
struct FieldTraits<OrbitAxis> {
  static void Load(const Json& v, OrbitAxis& out, LoadContext& ctx);
};
template <>
struct FieldTraits<AxisRecentering> {
  static void Load(const Json& v, AxisRecentering& out, LoadContext& ctx);
};
template <>
struct EnumNames<OrbitBinding> {
  static constexpr auto& names = kOrbitBindingNames;
  static constexpr const char* what = "binding mode";
};

}  // namespace engine
