#pragma once
// Serialised fields. Each component class declares its fields once, by name and member:
//
//   template <class F> static void DeclareFields(F& f) {
//     f("speed", &CatController::speed)("target", &CatController::target);
//     f.Required("body", &CatController::body);
//   }
//
// A required field is a reference (object, transform, component, template, asset), or a
// list of them, that the component cannot work without: the loader refuses a scene or
// template that leaves it empty, or leaves an entry of the list empty, naming the entry
// ("QuestManager.quests[2]"); a required list may also ask for a least number of entries.
// Every other reference is optional and checked wherever it is used. A template field
// that the code copies and then counts on names what the copy must carry:
// TemplateOf<MouseAI> refuses, when loaded, a template whose root has no MouseAI.
//
// The scene loader fills them from JSON and the template copier copies them; the
// supported member types are those with a FieldTraits specialisation below (numbers,
// bools, strings, vectors, rotations, layer masks, key codes and other enums that
// declare traits, references to objects / transforms / components, templates, assets,
// and std::vector of any of these).
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneDataError.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class Template;
template <class T>
class TemplateOf;
class Assets;

using Json = nlohmann::json;

// Where in which file a value is being read, and the reading of basic values.
class LoadContext {
 public:
  virtual ~LoadContext() = default;

  // Throws SceneDataError: "<file>: object '<path>': field '<field>': <message>".
  [[noreturn]] void Fail(const std::string& message) const;
  virtual std::string Location() const = 0;
  // A JSON document (comments allowed); any error of the JSON library, a number too large
  // for a double included, fails here.
  Json ParseJson(std::string_view text) const;

  float ReadFloat(const Json& v) const;
  double ReadDouble(const Json& v) const;
  long long ReadInteger(const Json& v, long long min, long long max) const;
  bool ReadBool(const Json& v) const;
  std::string ReadString(const Json& v) const;
  glm::vec2 ReadVec2(const Json& v) const;
  glm::vec3 ReadVec3(const Json& v) const;
  glm::vec4 ReadVec4(const Json& v) const;
  glm::quat ReadRotation(const Json& v) const;  // Euler degrees [x, y, z]
  LayerMask ReadLayerMask(const Json& v) const;
  int ReadLayer(const Json& v) const;
  // One of the given names; the index of the match.
  int ReadEnum(const Json& v, const char* const* names, int count, const char* what) const;
  // The same from a whole array of names, as the enum whose values are their indices.
  template <class E = int, std::size_t N>
  E ReadEnum(const Json& v, const char* const (&names)[N], const char* what) const {
    return static_cast<E>(ReadEnum(v, names, static_cast<int>(N), what));
  }
  std::size_t ArraySize(const Json& v) const;
  // read() for entry `index` of a list, with "[index]" after the field in any error it
  // raises (and in the errors of the references it leaves to be resolved later).
  template <class Fn>
  void ReadEntry(std::size_t index, Fn&& read) {
    const std::size_t length = field_.size();
    field_ += "[" + std::to_string(index) + "]";
    read();
    field_.resize(length);
  }
  const Json& ArrayElement(const Json& v, std::size_t index) const;
  bool IsNull(const Json& v) const;

  // {"ref": "Path/To/Object"} or {"ref": "#id"}; resolved once the whole file is built.
  virtual void ReadObjectRef(const Json& v, std::function<void(GameObject*)> assign) = 0;
  // {"template": "Name"}
  virtual const Template* ReadTemplate(const Json& v) = 0;
  // {"asset": "relative/path"}; the full path of an existing file.
  virtual std::string ReadAssetPath(const Json& v) = 0;
  virtual Assets& assets() = 0;

 protected:
  // read(object[key]) with the key named as the field in any error it raises.
  template <class Fn>
  auto ReadKey(const Json& object, const char* key, Fn&& read) {
    field_ = key;
    auto value = read(Member(object, key));
    field_.clear();
    return value;
  }
  const Json& Member(const Json& object, const char* key) const;
  // Fails on the first key of the object not in the list, naming it as the field.
  void RefuseUnknownKeys(const Json& object, std::initializer_list<std::string_view> keys);

  std::string field_;  // the field being read, for errors
};

// Maps objects of a template to their copies while a copy is made.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  template <class T>
  T* Map(T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

template <class T, class Enable = void>
struct FieldTraits;

// An enum written by name: specialise with its names (value i is names[i]) and a word for
// errors, where the enum's fields are registered.
//   template <> struct EnumNames<FogMode> {
//     static constexpr auto& names = kFogModeNames;
//     static constexpr const char* what = "fog mode";
//   };
template <class E>
struct EnumNames;

template <class E>
requires std::is_enum_v<E> && requires { EnumNames<E>::names; }
struct FieldTraits<E> {
  static void Load(const Json& v, E& out, LoadContext& ctx) {
    out = ctx.ReadEnum<E>(v, EnumNames<E>::names, EnumNames<E>::what);
  }
};

template <>
struct FieldTraits<float> {
  static void Load(const Json& v, float& out, LoadContext& ctx) { out = ctx.ReadFloat(v); }
};
template <>
struct FieldTraits<double> {
  static void Load(const Json& v, double& out, LoadContext& ctx) { out = ctx.ReadDouble(v); }
};
template <>
struct FieldTraits<bool> {
  static void Load(const Json& v, bool& out, LoadContext& ctx) { out = ctx.ReadBool(v); }
};
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Load(const Json& v, T& out, LoadContext& ctx) {
    out = static_cast<T>(ctx.ReadInteger(v, static_cast<long long>(std::numeric_limits<T>::min()),
                                         static_cast<long long>(std::numeric_limits<T>::max())));
  }
};
template <>
struct FieldTraits<std::string> {
  static void Load(const Json& v, std::string& out, LoadContext& ctx) { out = ctx.ReadString(v); }
};
template <>
struct FieldTraits<glm::vec2> {
  static void Load(const Json& v, glm::vec2& out, LoadContext& ctx) { out = ctx.ReadVec2(v); }
};
template <>
struct FieldTraits<glm::vec3> {
  static void Load(const Json& v, glm::vec3& out, LoadContext& ctx) { out = ctx.ReadVec3(v); }
};
template <>
struct FieldTraits<glm::vec4> {
  static void Load(const Json& v, glm::vec4& out, LoadContext& ctx) { out = ctx.ReadVec4(v); }
};
template <>
struct FieldTraits<glm::quat> {
  static void Load(const Json& v, glm::quat& out, LoadContext& ctx) { out = ctx.ReadRotation(v); }
};
template <>
struct FieldTraits<LayerMask> {
  static void Load(const Json& v, LayerMask& out, LoadContext& ctx) { out = ctx.ReadLayerMask(v); }
};

// References to objects, transforms and components in the same file.
template <class T>
struct FieldTraits<Ptr<T>> {
  static void Load(const Json& v, Ptr<T>& out, LoadContext& ctx);
  static void Copy(const Ptr<T>& from, Ptr<T>& to, const CloneMap& map) { to = Ptr<T>(map.Map(from.get())); }
  static bool IsEmpty(const Ptr<T>& value) { return !value; }
};

// Templates: {"template": "Name"}.
template <>
struct FieldTraits<const Template*> {
  static void Load(const Json& v, const Template*& out, LoadContext& ctx) {
    out = ctx.IsNull(v) ? nullptr : ctx.ReadTemplate(v);
  }
  static bool IsEmpty(const Template* value) { return value == nullptr; }
};

// Assets: any type with `static std::shared_ptr<const T> LoadAsset(const std::string& path)`
// that throws SceneDataError on bad data; loaded once and shared.
template <class T>
struct FieldTraits<std::shared_ptr<const T>> {
  static void Load(const Json& v, std::shared_ptr<const T>& out, LoadContext& ctx);
  static bool IsEmpty(const std::shared_ptr<const T>& value) { return !value; }
};

// Typed templates (Template.h): the template's root must carry a T.
template <class T>
struct FieldTraits<TemplateOf<T>> {
  static void Load(const Json& v, TemplateOf<T>& out, LoadContext& ctx);
  static bool IsEmpty(const TemplateOf<T>& value) { return !value; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Load(const Json& v, std::vector<T>& out, LoadContext& ctx) {
    const std::size_t n = ctx.ArraySize(v);
    out.assign(n, T{});
    for (std::size_t i = 0; i < n; ++i)
      ctx.ReadEntry(i, [&] { FieldTraits<T>::Load(ctx.ArrayElement(v, i), out[i], ctx); });
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
  }
};

// Field types that can be left empty: references, templates, assets.
template <class T>
concept CanBeEmpty = requires(const T& value) {
  { FieldTraits<T>::IsEmpty(value) } -> std::same_as<bool>;
};

// Lists of such types: each entry can be empty.
template <class T>
concept EntriesCanBeEmpty = requires {
  typename T::value_type;
}
&&std::same_as<T, std::vector<typename T::value_type>>&& CanBeEmpty<typename T::value_type>;

template <class T>
concept HasCustomCopy = requires(const T& a, T& b, const CloneMap& m) {
  FieldTraits<T>::Copy(a, b, m);
};

template <class T>
void CopyValue(const T& from, T& to, const CloneMap& map) {
  if constexpr (HasCustomCopy<T>)
    FieldTraits<T>::Copy(from, to, map);
  else
    to = from;
}

class FieldDesc {
 public:
  explicit FieldDesc(std::string fieldName) : name(std::move(fieldName)) {}
  virtual ~FieldDesc() = default;
  virtual void Load(Component& target, const Json& value, LoadContext& ctx) const = 0;
  virtual void Copy(const Component& from, Component& to, const CloneMap& map) const = 0;
  // Where a required field is empty on the component: "" for the field itself, "[i]" for
  // an empty entry of a list, "" too for a list shorter than minEntries; nothing when it is set.
  virtual std::optional<std::string> MissingPart(const Component& target) const = 0;
  const std::string name;
  bool required = false;
  std::size_t minEntries = 0;  // of a required list
};

template <class C, class M>
class MemberField final : public FieldDesc {
 public:
  MemberField(std::string fieldName, M C::*member) : FieldDesc(std::move(fieldName)), member_(member) {}
  void Load(Component& target, const Json& value, LoadContext& ctx) const override {
    FieldTraits<M>::Load(value, static_cast<C&>(target).*member_, ctx);
  }
  void Copy(const Component& from, Component& to, const CloneMap& map) const override {
    CopyValue(static_cast<const C&>(from).*member_, static_cast<C&>(to).*member_, map);
  }
  std::optional<std::string> MissingPart(const Component& target) const override {
    if (!required) return std::nullopt;
    const M& value = static_cast<const C&>(target).*member_;
    if constexpr (CanBeEmpty<M>) {
      if (FieldTraits<M>::IsEmpty(value)) return std::string();
    } else if constexpr (EntriesCanBeEmpty<M>) {
      if (value.size() < minEntries) return std::string();
      for (std::size_t i = 0; i < value.size(); ++i)
        if (FieldTraits<typename M::value_type>::IsEmpty(value[i])) return "[" + std::to_string(i) + "]";
    }
    return std::nullopt;
  }

 private:
  M C::*member_;
};

// Numbers, vectors of numbers and lists of either, every number of which must lie in
// [min, max]: the sizes, speeds and distances a system can work with.
template <class M, class N>
bool WithinRange(const M& value, N min, N max) {
  if constexpr (std::is_arithmetic_v<M>) {
    return value >= min && value <= max;
  } else if constexpr (requires {
                         value.length();
                         value[0];
                       }) {  // glm vectors
    for (int i = 0; i < value.length(); ++i)
      if (!WithinRange(value[i], min, max)) return false;
    return true;
  } else {
    for (const auto& entry : value)
      if (!WithinRange(entry, min, max)) return false;
    return true;
  }
}

// A field whose numbers must lie in [min, max]; the error names the range.
template <class C, class M, class N>
class RangedField final : public FieldDesc {
 public:
  RangedField(std::string fieldName, M C::*member, N min, N max)
      : FieldDesc(std::move(fieldName)), member_(member), min_(min), max_(max) {}
  void Load(Component& target, const Json& value, LoadContext& ctx) const override {
    M read{};
    FieldTraits<M>::Load(value, read, ctx);
    if (!WithinRange(read, min_, max_))
      ctx.Fail((std::is_arithmetic_v<M> ? "must be from " : "every number must be from ") + FormatNumber(min_) +
               " to " + FormatNumber(max_));
    static_cast<C&>(target).*member_ = std::move(read);
  }
  void Copy(const Component& from, Component& to, const CloneMap&) const override {
    static_cast<C&>(to).*member_ = static_cast<const C&>(from).*member_;
  }
  std::optional<std::string> MissingPart(const Component&) const override { return std::nullopt; }

 private:
  static std::string FormatNumber(N n) {
    std::string text = std::to_string(n);
    if (text.find('.') != std::string::npos) {
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
    return text;
  }
  M C::*member_;
  N min_, max_;
};

// What DeclareFields receives.
template <class C>
class FieldList {
 public:
  explicit FieldList(std::vector<std::unique_ptr<FieldDesc>>& out) : out_(out) {}
  template <class M, class Owner>
  FieldList& operator()(const char* name, M Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>, "field of an unrelated class");
    out_.push_back(std::make_unique<MemberField<C, M>>(name, static_cast<M C::*>(member)));
    return *this;
  }
  // A number (or a vector's coordinate, or a list's entry) outside [min, max] is refused
  // when loaded.
  template <class M, class Owner, class N>
  FieldList& InRange(const char* name, M Owner::*member, N min, N max) {
    static_assert(std::is_arithmetic_v<N>, "only numbers have a range");
    static_assert(std::is_base_of_v<Owner, C>, "field of an unrelated class");
    out_.push_back(std::make_unique<RangedField<C, M, N>>(name, static_cast<M C::*>(member), min, max));
    return *this;
  }
  // A reference the component cannot work without (see the top of this file); for a list,
  // every entry must be set and there must be at least minEntries of them.
  template <class M, class Owner>
  FieldList& Required(const char* name, M Owner::*member, std::size_t minEntries = 0) {
    static_assert(CanBeEmpty<M> || EntriesCanBeEmpty<M>,
                  "only references, templates and assets, or lists of them, can be required");
    if (minEntries > 0 && !EntriesCanBeEmpty<M>) throw std::logic_error("only a list has entries to count");
    (*this)(name, member);
    out_.back()->required = true;
    out_.back()->minEntries = minEntries;
    return *this;
  }

 private:
  std::vector<std::unique_ptr<FieldDesc>>& out_;
};

namespace detail {
std::string TypeDisplayName(const std::type_info& type);
}  // namespace detail

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"

namespace engine {

template <class T>
void FieldTraits<Ptr<T>>::Load(const Json& v, Ptr<T>& out, LoadContext& ctx) {
  if (ctx.IsNull(v)) {
    out = nullptr;
    return;
  }
  ctx.ReadObjectRef(v, [&](GameObject* object) {
    if constexpr (std::is_same_v<T, GameObject>) {
      out = object;
    } else if constexpr (std::is_same_v<T, Transform>) {
      out = &object->transform();
    } else {
      T* found = object->GetComponent<T>();
      if (!found) ctx.Fail("object '" + object->Path() + "' has no " + detail::TypeDisplayName(typeid(T)));
      out = found;
    }
  });
}

template <class T>
void FieldTraits<TemplateOf<T>>::Load(const Json& v, TemplateOf<T>& out, LoadContext& ctx) {
  const Template* read = nullptr;
  FieldTraits<const Template*>::Load(v, read, ctx);
  if (read && !read->root().GetComponent<T>())
    ctx.Fail("template '" + read->name() + "' has no " + detail::TypeDisplayName(typeid(T)));
  out = TemplateOf<T>(read);
}

template <class T>
void FieldTraits<std::shared_ptr<const T>>::Load(const Json& v, std::shared_ptr<const T>& out, LoadContext& ctx) {
  if (ctx.IsNull(v)) {
    out = nullptr;
    return;
  }
  const std::string path = ctx.ReadAssetPath(v);
  try {
    out = ctx.assets().template Load<T>(path);
  } catch (const SceneDataError& e) {
    ctx.Fail(e.what());  // the asset's own message, behind the scene file, object and field
  }
}

}  // namespace engine
