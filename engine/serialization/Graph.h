#pragma once
// The object graph that one serialised message holds, as plain values: class
// objects (a shared layout plus one value per member), arrays, strings, primitives
// and null. Objects belong to their Graph and refer to each other by pointer, so
// shared objects stay shared and cycles are fine.
//
//   auto layout = std::make_shared<ClassLayout>(ClassLayout{"Point", "Shapes", {
//       {"X", MemberType::Of(PrimitiveType::Int32)}, {"Label", MemberType::Of(BinaryType::String)}}});
//   Graph graph;
//   Object& point = graph.AddClass(layout);
//   point.AsClass()->values = {Value(std::int32_t{3}), Value(graph.AddString("corner"))};
//   graph.SetRoot(point);
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/serialization/Types.h"

namespace engine::nrbf {

struct Object;

// A class member's value or an array element.
class Value {
 public:
  Value() = default;  // null
  Value(Primitive primitive) : data_(std::move(primitive)) {}
  Value(Object& object) : data_(&object) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  const Primitive* AsPrimitive() const { return std::get_if<Primitive>(&data_); }
  Object* AsObject() const {
    auto* object = std::get_if<Object*>(&data_);
    return object ? *object : nullptr;
  }
  // The primitive if it is one of type T (float for Single, std::int32_t for Int32, ...).
  template <class T>
  const T* As() const {
    auto* primitive = AsPrimitive();
    return primitive ? std::get_if<T>(primitive) : nullptr;
  }

 private:
  std::variant<std::monostate, Primitive, Object*> data_;
};

struct MemberInfo {
  std::string name;
  MemberType type;
  bool operator==(const MemberInfo&) const = default;
};

// What the format sends once per class and re-uses for further objects of it.
struct ClassLayout {
  std::string name;     // with its namespace, as the runtime names it
  std::string library;  // the library that declares it; empty for the core library's classes
  std::vector<MemberInfo> members;

  std::optional<std::size_t> IndexOf(std::string_view member) const;
};

struct ClassObject {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;  // one per layout member, in the same order

  // The value of the member with this name, or null when the class has no such member.
  const Value* Find(std::string_view member) const;
};

struct ArrayObject {
  MemberType elementType;
  std::vector<std::int32_t> lengths;  // one per dimension
  std::vector<Value> elements;        // all dimensions, the last one varying fastest
};

struct Object {
  using Content = std::variant<std::string, ClassObject, ArrayObject>;
  Content content;

  const std::string* AsString() const { return std::get_if<std::string>(&content); }
  ClassObject* AsClass() { return std::get_if<ClassObject>(&content); }
  const ClassObject* AsClass() const { return std::get_if<ClassObject>(&content); }
  ArrayObject* AsArray() { return std::get_if<ArrayObject>(&content); }
  const ArrayObject* AsArray() const { return std::get_if<ArrayObject>(&content); }
};

class Graph {
 public:
  Graph() = default;
  Graph(Graph&&) noexcept = default;
  Graph& operator=(Graph&&) noexcept = default;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  // The new object lives as long as the graph, at a fixed address.
  Object& Add(Object::Content content);
  Object& AddString(std::string text);
  // With every member null.
  Object& AddClass(std::shared_ptr<const ClassLayout> layout);
  // One dimension, every element null.
  Object& AddArray(MemberType elementType, std::size_t length);

  Object* Root() const { return root_; }
  void SetRoot(Object& root) { root_ = &root; }
  std::size_t ObjectCount() const { return objects_.size(); }

 private:
  std::vector<std::unique_ptr<Object>> objects_;
  Object* root_ = nullptr;
};

}  // namespace engine::nrbf
