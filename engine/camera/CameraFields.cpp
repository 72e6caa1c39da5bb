/*
 * Loads camera settings from JSON objects. Each Load lists its keys with pointers to members, and
 * ReadMembers matches every key of the object against that list, handing the value to the
 * FieldTraits of the member's type. Keys left out keep what the member already held, so defaults
 * survive.
 */
#include "engine/camera/CameraFields.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <class T, class M>
using NamedMember = std::pair<const char*, M T::*>;

// Lets the compiler deduce both types, which differ from key to key.
template <class T, class M>
NamedMember<T, M> Member(const char* key, M T::*member) {
  return {key, member};
}

template <class T, class M>
bool ReadIfNamed(const std::string& key, const Json& value, T& out, const NamedMember<T, M>& member, LoadContext& ctx) {
  if (key != member.first) return false;
  FieldTraits<M>::Load(value, out.*member.second, ctx);
  return true;
}

// Reads each key of a JSON object into the member named by it; other keys are errors.
template <class T, class... M>
void ReadMembers(const Json& v, T& out, LoadContext& ctx, const char* what, const NamedMember<T, M>&... members) {
  if (!v.is_object()) ctx.Fail(std::string("expected an object for the ") + what);
  // The fold over || stops at the first member that takes the key; if none does, the key is
  // unknown.
  for (const auto& [key, value] : v.items())
    if (!(ReadIfNamed(key, value, out, members, ctx) || ...))
      ctx.Fail(std::string("unknown key '") + key + "' in the " + what);
}

}  // namespace

void FieldTraits<OrbitAxis>::Load(const Json& v, OrbitAxis& out, LoadContext& ctx) {
  ReadMembers(v, out, ctx, "axis", Member("value", &OrbitAxis::value), Member("maxSpeed", &OrbitAxis::maxSpeed),
              Member("minValue", &OrbitAxis::minValue), Member("maxValue", &OrbitAxis::maxValue),
              Member("wrap", &OrbitAxis::wrap), Member("inputAxisName", &OrbitAxis::inputAxisName),
              Member("invertInput", &OrbitAxis::invertInput));
  // Negating the comparison rejects equal limits and NaN as well.
  if (!(out.minValue < out.maxValue)) ctx.Fail("the axis's minValue must be below its maxValue");
  // Needs limits in order. On a wrapping axis from -180 to 180, a value of 270 becomes -90.
  out.Normalise();
}

void FieldTraits<AxisRecentering>::Load(const Json& v, AxisRecentering& out, LoadContext& ctx) {
  ReadMembers(v, out, ctx, "recentring", Member("enabled", &AxisRecentering::enabled),
              Member("waitTime", &AxisRecentering::waitTime),
              Member("recenteringTime", &AxisRecentering::recenteringTime));
}

}  // namespace engine
