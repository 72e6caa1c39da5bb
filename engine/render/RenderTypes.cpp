/*
 * Connects the render components to the scene system. The EnumNames specialisations supply the
 * text for enum fields, and RegisterRenderTypes enters the component classes in the shared
 * TypeRegistry, so it has to run before a scene that names them is loaded.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelMaterial.h"
#include "engine/render/ModelVisibility.h"
#include "engine/render/ProceduralPose.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Spin.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// The enums' names live here: this is the only place that declares their fields.
template <>
struct EnumNames<PrimitiveType> {
  // The names stand in the enum's order, so a name's position is its value: "Sphere" at 1 is
  // PrimitiveType::Sphere.
  static constexpr auto& names = kPrimitiveNames;
  static constexpr const char* what = "mesh";
};
template <>
struct EnumNames<FogMode> {
  static constexpr auto& names = kFogModeNames;
  static constexpr const char* what = "fog mode";
};

void RegisterRenderTypes() {
  auto& registry = TypeRegistry::Instance();
  // The string is the name scene files use, so changing it breaks files that hold the old one.
  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<SceneLighting>("SceneLighting");
  registry.Register<ProceduralPose>("ProceduralPose");
  registry.Register<ModelMaterial>("ModelMaterial");
  registry.Register<ModelVisibility>("ModelVisibility");
  registry.Register<Spin>("Spin");
}

}  // namespace engine
