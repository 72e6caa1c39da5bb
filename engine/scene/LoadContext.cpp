/*
 * Turns JSON values into checked C++ values for the scene data loaders. A reader tests the kind
 * and range of its value, then returns it or calls Fail, which throws SceneDataError with
 * Location() in front of the message. Larger readers rest on smaller ones: vectors go through
 * ReadFloat to ReadDouble, layer masks through ReadLayer to ReadInteger. The readers do not record
 * the place being read, so callers set it beforehand.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/math/Quat.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

const char* KindOf(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a bool";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::number_float:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "a number";
    default:
      return "something else";
  }
}

}  // namespace

// Throws on every path, so readers need no return after it and the lines below a failed check
// never run.
void LoadContext::Fail(const std::string& message) const { throw SceneDataError(Location() + ": " + message); }

Json LoadContext::ParseJson(std::string_view text) const {
  try {
    return Json::parse(text, nullptr, true, true);
  } catch (const Json::exception& e) {
    Fail(std::string("syntax error: ") + e.what());
  }
}

float LoadContext::ReadFloat(const Json& v) const {
  const double d = ReadDouble(v);
  // The bound sits a little below the largest float, about 3.4e38; casting a double beyond the
  // float range is undefined.
  if (std::abs(d) > 3.0e38) Fail("number out of range for a float");
  return static_cast<float>(d);
}

double LoadContext::ReadDouble(const Json& v) const {
  if (!v.is_number()) Fail(std::string("expected a number, got ") + KindOf(v));
  const double d = v.get<double>();
  if (!std::isfinite(d)) Fail("number is not finite");
  return d;
}

// 3.0 counts as whole and gives 3, while 3.5 fails. The inclusive range is tested on the double
// before converting: with ReadLayer's 0 to 31, 1e30 is refused before get<long long>, which could
// not hold it.
long long LoadContext::ReadInteger(const Json& v, long long min, long long max) const {
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (d != std::floor(d)) Fail("expected a whole number, got " + v.dump());
  } else if (!v.is_number()) {
    Fail(std::string("expected a whole number, got ") + KindOf(v));
  }
  const double d = v.get<double>();
  if (d < static_cast<double>(min) || d > static_cast<double>(max))
    Fail("number " + v.dump() + " out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
  return v.is_number_unsigned() ? static_cast<long long>(v.get<unsigned long long>()) : v.get<long long>();
}

bool LoadContext::ReadBool(const Json& v) const {
  if (!v.is_boolean()) Fail(std::string("expected true or false, got ") + KindOf(v));
  return v.get<bool>();
}

std::string LoadContext::ReadString(const Json& v) const {
  if (!v.is_string()) Fail(std::string("expected a string, got ") + KindOf(v));
  return v.get<std::string>();
}

namespace {
template <int N>
glm::vec<N, float> ReadVector(const LoadContext& ctx, const Json& v) {
  if (!v.is_array() || v.size() != N) ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) out[i] = ctx.ReadFloat(v[static_cast<std::size_t>(i)]);
  return out;
}
}  // namespace

glm::vec2 LoadContext::ReadVec2(const Json& v) const { return ReadVector<2>(*this, v); }
glm::vec3 LoadContext::ReadVec3(const Json& v) const { return ReadVector<3>(*this, v); }
glm::vec4 LoadContext::ReadVec4(const Json& v) const { return ReadVector<4>(*this, v); }
glm::quat LoadContext::ReadRotation(const Json& v) const { return Quat::Euler(ReadVec3(v)); }

int LoadContext::ReadLayer(const Json& v) const {
  if (v.is_string()) {
    const int layer = Layers::NameToLayer(v.get<std::string>());
    if (layer < 0) Fail("unknown layer '" + v.get<std::string>() + "'");
    return layer;
  }
  return static_cast<int>(ReadInteger(v, 0, 31));
}

// Takes a number as the raw 32 bits, the string "Everything", or a list read entry by entry with
// ReadLayer, so names and numbers may be mixed. An empty list gives Nothing(); a lone layer name
// outside a list fails.
LayerMask LoadContext::ReadLayerMask(const Json& v) const {
  if (v.is_number()) return {static_cast<std::uint32_t>(ReadInteger(v, 0, 0xFFFFFFFFll))};
  if (v.is_string() && v.get<std::string>() == "Everything") return LayerMask::Everything();
  if (!v.is_array()) Fail(std::string("expected a list of layer names, got ") + KindOf(v));
  LayerMask mask = LayerMask::Nothing();
  for (const auto& name : v) mask = mask | LayerMask::Of(ReadLayer(name));
  return mask;
}

// Returns the position in names, so that array has to follow the order of the values the caller
// maps the index to.
int LoadContext::ReadEnum(const Json& v, const char* const* names, int count, const char* what) const {
  const std::string name = ReadString(v);
  for (int i = 0; i < count; ++i)
    if (name == names[i]) return i;
  Fail("unknown " + std::string(what) + " '" + name + "'");
}

std::size_t LoadContext::ArraySize(const Json& v) const {
  if (!v.is_array()) Fail(std::string("expected an array, got ") + KindOf(v));
  return v.size();
}

// at() throws a JSON library exception for a bad index, as it does in Member for a missing key;
// Builder::Guarded turns that into an error with a place.
const Json& LoadContext::ArrayElement(const Json& v, std::size_t index) const { return v.at(index); }

bool LoadContext::IsNull(const Json& v) const { return v.is_null(); }

const Json& LoadContext::Member(const Json& object, const char* key) const { return object.at(key); }

// Leaves field_ on the offending key so that Location() can name it; when the keys are all known,
// field_ is untouched.
void LoadContext::RefuseUnknownKeys(const Json& object, std::initializer_list<std::string_view> keys) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (std::string_view key : keys) known = known || it.key() == key;
    if (known) continue;
    field_ = it.key();
    Fail("unknown key");
  }
}

namespace detail {
std::string TypeDisplayName(const std::type_info& type) {
  if (const ComponentType* registered = TypeRegistry::Instance().Find(std::type_index(type))) return registered->name;
  return DemangledName(type);
}
}  // namespace detail

}  // namespace engine
