#include "engine/camera/CameraFields.h"

#include <map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Reads each key of a JSON object with the reader given for it; other keys are errors.
template <class T>
void ReadObject(const Json& v, T& out, LoadContext& ctx, const char* what,
                const std::map<std::string, void (*)(const Json&, T&, LoadContext&)>& readers) {
  if (!v.is_object()) ctx.Fail(std::string("expected an object for the ") + what);
  for (const auto& [key, value] : v.items()) {
    const auto reader = readers.find(key);
    if (reader == readers.end()) ctx.Fail(std::string("unknown key '") + key + "' in the " + what);
    reader->second(value, out, ctx);
  }
}

}  // namespace

void FieldTraits<OrbitAxis>::Load(const Json& v, OrbitAxis& out, LoadContext& ctx) {
  using Reader = void (*)(const Json&, OrbitAxis&, LoadContext&);
  static const std::map<std::string, Reader> readers = {
      {"value", [](const Json& j, OrbitAxis& a, LoadContext& c) { a.value = c.ReadFloat(j); }},
      {"maxSpeed", [](const Json& j, OrbitAxis& a, LoadContext& c) { a.maxSpeed = c.ReadFloat(j); }},
      {"minValue", [](const Json& j, OrbitAxis& a, LoadContext& c) { a.minValue = c.ReadFloat(j); }},
      {"maxValue", [](const Json& j, OrbitAxis& a, LoadContext& c) { a.maxValue = c.ReadFloat(j); }},
      {"wrap", [](const Json& j, OrbitAxis& a, LoadContext& c) { a.wrap = c.ReadBool(j); }},
      {"inputAxisName", [](const Json& j, OrbitAxis& a, LoadContext& c) { a.inputAxisName = c.ReadString(j); }},
      {"invertInput", [](const Json& j, OrbitAxis& a, LoadContext& c) { a.invertInput = c.ReadBool(j); }},
  };
  ReadObject(v, out, ctx, "axis", readers);
  if (!(out.minValue < out.maxValue)) ctx.Fail("the axis's minValue must be below its maxValue");
  out.Normalise();
}

void FieldTraits<AxisRecentering>::Load(const Json& v, AxisRecentering& out, LoadContext& ctx) {
  using Reader = void (*)(const Json&, AxisRecentering&, LoadContext&);
  static const std::map<std::string, Reader> readers = {
      {"enabled", [](const Json& j, AxisRecentering& r, LoadContext& c) { r.enabled = c.ReadBool(j); }},
      {"waitTime", [](const Json& j, AxisRecentering& r, LoadContext& c) { r.waitTime = c.ReadFloat(j); }},
      {"recenteringTime",
       [](const Json& j, AxisRecentering& r, LoadContext& c) { r.recenteringTime = c.ReadFloat(j); }},
  };
  ReadObject(v, out, ctx, "recentring", readers);
}

void FieldTraits<OrbitBinding>::Load(const Json& v, OrbitBinding& out, LoadContext& ctx) {
  out = ctx.ReadEnum<OrbitBinding>(v, kOrbitBindingNames, "binding mode");
}

}  // namespace engine
