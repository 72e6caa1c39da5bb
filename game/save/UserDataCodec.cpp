/*
 * Translates between a UserData record and the object graph that the formatter turns into bytes.
 * Writing builds the graph from the inside out: the skin strings in an array, the array in a list,
 * the list in the root object. Reading starts at the root and looks members up by name, checking
 * each type on the way. Whatever does not fit ends in a FormatError, so a caller gets a complete
 * record or none.
 */
#include "game/save/UserDataCodec.h"

#include <memory>
#include <string>

#include "engine/serialization/FormatError.h"

namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::ClassLayout;
using engine::nrbf::ClassObject;
using engine::nrbf::FormatError;
using engine::nrbf::MemberType;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;

constexpr std::string_view kClassName = "UserData";

// Built once and shared by every graph written. The order here must match the order of the values
// ToGraph assigns, since those are matched to members by position.
const std::shared_ptr<const ClassLayout>& UserDataLayout() {
  static const auto layout = std::make_shared<const ClassLayout>(
      ClassLayout{std::string(kClassName),
                  std::string(UserDataCodec::kLibrary),
                  {{"CurrentFoodAmount", MemberType::Of(PrimitiveType::Single)},
                   {"CurrentWaterAmount", MemberType::Of(PrimitiveType::Single)},
                   {"CurrentSleepAmount", MemberType::Of(PrimitiveType::Single)},
                   {"UnlockedSkins", MemberType::SystemClass(std::string(UserDataCodec::kListOfStrings))},
                   {"CurrentSkin", MemberType::Of(PrimitiveType::Int32)},
                   {"MoneyAmount", MemberType::Of(PrimitiveType::Int32)},
                   {"CurrentQuest", MemberType::Of(PrimitiveType::Int32)},
                   {"Tutorial", MemberType::Of(PrimitiveType::Int32)}}});
  return layout;
}

// The library name is left empty here, while the UserData layout gives kLibrary in the same place.
const std::shared_ptr<const ClassLayout>& ListLayout() {
  static const auto layout =
      std::make_shared<const ClassLayout>(ClassLayout{std::string(UserDataCodec::kListOfStrings),
                                                      {},
                                                      {{"_items", MemberType::Of(BinaryType::StringArray)},
                                                       {"_size", MemberType::Of(PrimitiveType::Int32)},
                                                       {"_version", MemberType::Of(PrimitiveType::Int32)}}});
  return layout;
}

// The capacity a list reaches when its items are appended one by one.
std::size_t ListCapacity(std::size_t count) {
  // An empty list has no capacity at all; the first item takes it straight to 4.
  if (count == 0) return 0;
  // Doubles until the items fit: 4 skins stay at 4, 5 give 8, and 9 give 16.
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

// Turns a missing member into an error naming class and member, so callers can use the result
// without a null check.
const Value& Member(const ClassObject& object, std::string_view name) {
  const Value* value = object.Find(name);
  if (!value) throw FormatError(object.layout->name + " has no member " + std::string(name));
  return *value;
}

template <class T>
T PrimitiveMember(const ClassObject& object, std::string_view name) {
  const T* value = Member(object, name).As<T>();
  if (!value) {
    // The default T is made only to look up the type's name for the message.
    const char* type = engine::nrbf::NameOf(engine::nrbf::TypeOf(engine::nrbf::Primitive(T{})));
    throw FormatError(object.layout->name + "." + std::string(name) + " is no " + type);
  }
  return *value;
}

// Unwraps the list in steps, list object, item array, then strings, and checks each one before
// using it.
std::vector<std::string> ReadSkins(const ClassObject& record) {
  const auto* list = Member(record, "UnlockedSkins").AsObject();
  const ClassObject* listClass = list ? list->AsClass() : nullptr;
  // The prefix stops right after the element type, so a list that names another version of the
  // core library is accepted too.
  if (!listClass || !listClass->layout->name.starts_with("System.Collections.Generic.List`1[[System.String"))
    throw FormatError("UserData.UnlockedSkins is no list of strings");
  const auto* itemsObject = Member(*listClass, "_items").AsObject();
  const auto* items = itemsObject ? itemsObject->AsArray() : nullptr;
  const std::int32_t size = PrimitiveMember<std::int32_t>(*listClass, "_size");
  // The array may be longer than _size, because it has the list's capacity: with 3 skins in 4
  // slots, only the first 3 are read. A negative size is ruled out before the cast, which would
  // turn it into a huge number.
  if (!items || size < 0 || static_cast<std::size_t>(size) > items->elements.size())
    throw FormatError("UserData.UnlockedSkins holds " + std::to_string(size) + " items it does not have");

  std::vector<std::string> skins;
  skins.reserve(static_cast<std::size_t>(size));
  for (std::int32_t i = 0; i < size; ++i) {
    const auto* item = items->elements[static_cast<std::size_t>(i)].AsObject();
    const std::string* name = item ? item->AsString() : nullptr;
    if (!name) throw FormatError("UserData.UnlockedSkins[" + std::to_string(i) + "] is no string");
    skins.push_back(*name);
  }
  return skins;
}

}  // namespace

engine::nrbf::Graph UserDataCodec::ToGraph(const UserData& record) {
  engine::nrbf::Graph graph;
  const std::size_t count = record.UnlockedSkins.size();
  // These references are used after further objects are added, so the graph must keep its objects
  // in place as it grows. With 5 skins the array has 8 slots, and the last 3 are left as AddArray
  // made them.
  auto& items = graph.AddArray(MemberType::Of(BinaryType::String), ListCapacity(count));
  for (std::size_t i = 0; i < count; ++i)
    items.AsArray()->elements[i] = Value(graph.AddString(record.UnlockedSkins[i]));

  auto& list = graph.AddClass(ListLayout());
  // The list's version counts its changes; appending each item is one.
  const auto size = static_cast<std::int32_t>(count);
  // In the order of ListLayout: _items, _size, _version. For 3 skins both numbers are 3.
  list.AsClass()->values = {Value(items), Value(size), Value(size)};

  auto& root = graph.AddClass(UserDataLayout());
  // By position, in the order of UserDataLayout; a new or moved member has to change in both
  // places.
  root.AsClass()->values = {Value(record.CurrentFoodAmount),  Value(record.CurrentWaterAmount),
                            Value(record.CurrentSleepAmount), Value(list),
                            Value(record.CurrentSkin),        Value(record.MoneyAmount),
                            Value(record.CurrentQuest),       Value(record.Tutorial)};
  graph.SetRoot(root);
  return graph;
}

UserData UserDataCodec::FromGraph(const engine::nrbf::Graph& graph) {
  const ClassObject* root = graph.Root() ? graph.Root()->AsClass() : nullptr;
  // Only the class name is compared, not the library that declares it.
  if (!root || root->layout->name != kClassName) throw FormatError("the saved graph holds no UserData");

  // Filled locally, so an exception halfway leaves the caller's own record untouched.
  UserData record;
  record.CurrentFoodAmount = PrimitiveMember<float>(*root, "CurrentFoodAmount");
  record.CurrentWaterAmount = PrimitiveMember<float>(*root, "CurrentWaterAmount");
  record.CurrentSleepAmount = PrimitiveMember<float>(*root, "CurrentSleepAmount");
  record.UnlockedSkins = ReadSkins(*root);
  record.CurrentSkin = PrimitiveMember<std::int32_t>(*root, "CurrentSkin");
  record.MoneyAmount = PrimitiveMember<std::int32_t>(*root, "MoneyAmount");
  record.CurrentQuest = PrimitiveMember<std::int32_t>(*root, "CurrentQuest");
  record.Tutorial = PrimitiveMember<std::int32_t>(*root, "Tutorial");
  return record;
}
