/*
 * Decodes one message record by record into a Graph. Read takes the header, then loops: while a
 * frame is open, ReadNextValue reads one value for the innermost open object, and otherwise the
 * next top-level record is read. ReadObjectRecord creates an object and hands back a Frame when
 * values must follow, which Open stacks, so a nested object is completed before its parent goes
 * on. References go in as null placeholders, and Finish patches them through objects_ once the end
 * record is seen. Charge, Define and Open enforce the limits on entries, objects and depth.
 */
#include "engine/serialization/GraphReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace engine::nrbf {
namespace {

// The root id follows the one-byte type of the header record. Finish needs this position because a
// missing root shows only after the whole message was read.
constexpr std::size_t kRootIdOffset = 1;

std::string Id(std::int32_t id) { return std::to_string(id); }

// Names the variant alternative outright, so the static type of the value decides what is stored
// and no conversion between bool and the integer types can pick another one.
template <class T>
Primitive Make(T value) {
  return Primitive(std::in_place_type<T>, value);
}

// The fewest bytes one value of the type takes.
std::size_t MinSize(PrimitiveType type) {
  // ReadArray divides the bytes left by this to bound an element count, so a result that is too
  // large would reject good messages. Char and Decimal vary in length and therefore fall under the
  // default of one byte, together with the true one-byte types.
  switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 1;
  }
}

}  // namespace

GraphReader::GraphReader(std::span<const unsigned char> message, const ReadLimits& limits)
    : in_(message), limits_(limits) {}

// Each pass handles one value or one top-level record. An end record counts as the end only here,
// with no frame open; inside an object ReadNextValue rejects it.
Graph GraphReader::Read() {
  ReadHeader();
  for (;;) {
    if (!frames_.empty()) {
      ReadNextValue();
      continue;
    }
    const std::size_t at = in_.Offset();
    const RecordType type = ReadRecordType();
    if (type == RecordType::MessageEnd) break;
    if (type == RecordType::BinaryLibrary) {
      ReadLibrary(at);
      continue;
    }
    // Null and reference records are values and cannot stand at top level; ReadObjectRecord
    // refuses them.
    const NewObject read = ReadObjectRecord(type, at);
    if (read.values) Open(*read.values, at);
  }
  return Finish();
}

void GraphReader::ReadHeader() {
  const RecordType type = ReadRecordType();
  if (type != RecordType::SerializedStreamHeader)
    ByteReader::FailAt(std::string("no object-graph message: it starts with a ") + NameOf(type) + " record", 0);
  rootId_ = in_.I32("root id");
  // Read only to step over the field; nothing uses the header id.
  in_.I32("header id");
  const std::size_t versionAt = in_.Offset();
  const std::int32_t major = in_.I32("major version");
  const std::int32_t minor = in_.I32("minor version");
  if (major != kMajorVersion || minor != kMinorVersion)
    ByteReader::FailAt("unknown format version " + Id(major) + "." + Id(minor), versionAt);
}

void GraphReader::ReadLibrary(std::size_t at) {
  // Library records carry no members or elements, yet each one is stored. Charging one entry
  // apiece makes maxEntries bound the table as well.
  Charge(1, at);
  const std::int32_t id = in_.I32("library id");
  std::string name = in_.String("library name");
  if (!libraries_.try_emplace(id, std::move(name)).second)
    ByteReader::FailAt("library id " + Id(id) + " is declared twice", at);
}

// Advances the innermost open object by at most one record or bare primitive. The number of values
// already stored is the read position, so each path that consumes a value must append exactly what
// it consumed, or the following members would be read with the wrong type.
void GraphReader::ReadNextValue() {
  Frame& frame = frames_.back();
  // A full frame is only popped here; the next pass of Read goes on with the parent or with the
  // next top-level record.
  if (frame.values->size() == frame.count) {
    frames_.pop_back();
    return;
  }
  const MemberType& type = frame.NextType();
  // A declared primitive is sent as bare bytes without a record type, so this must come before
  // ReadRecordType, which would take its first byte for a record code.
  if (type.kind == BinaryType::Primitive) {
    frame.values->emplace_back(ReadPrimitive(type.primitive));
    return;
  }
  const std::size_t at = in_.Offset();
  const RecordType record = ReadRecordType();
  switch (record) {
    case RecordType::BinaryLibrary:
      // A library may be declared ahead of the value that needs it. No value is appended, so the
      // next call tries the same slot again.
      ReadLibrary(at);
      return;
    case RecordType::ObjectNull:
      frame.values->emplace_back();
      return;
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple: {
      const std::size_t run = record == RecordType::ObjectNullMultiple256
                                  ? in_.U8("null count")
                                  : static_cast<std::size_t>(in_.Count("null count"));
      // Runs belong to arrays only. ReadClass relies on this when it takes each member to cost at
      // least one byte.
      if (!frame.IsArray()) ByteReader::FailAt("a run of nulls among the members of object " + Id(frame.id), at);
      const std::size_t left = frame.count - frame.values->size();
      // Checked before the resize, since a few bytes can claim a huge run. With 10 elements
      // declared and 4 read, a run of 6 fits and a run of 7 fails.
      if (run > left)
        ByteReader::FailAt("a run of " + std::to_string(run) + " nulls where array " + Id(frame.id) + " has " +
                               std::to_string(left) + " elements left",
                           at);
      frame.values->resize(frame.values->size() + run);
      return;
    }
    case RecordType::MemberReference: {
      const std::int32_t id = in_.I32("reference id");
      // Keeps the vector and an index instead of a pointer to the element, because the vector may
      // still reallocate while it grows. The null appended next holds the slot: a reference that
      // is the third value gets index 2, and later values keep their places.
      references_.push_back({frame.values, frame.values->size(), id, at});
      frame.values->emplace_back();
      return;
    }
    case RecordType::MemberPrimitiveTyped: {
      // A boxed primitive brings its own type, which makes sense only where the declared type
      // leaves it open.
      if (type.kind != BinaryType::Object)
        ByteReader::FailAt("a boxed primitive in object " + Id(frame.id) + " where no Object is declared", at);
      const PrimitiveType primitive = ReadPrimitiveType();
      frame.values->emplace_back(ReadPrimitive(primitive));
      return;
    }
    case RecordType::MessageEnd:
      ByteReader::FailAt("the message ends inside object " + Id(frame.id), at);
    default: {
      std::vector<Value>* values = frame.values;  // `frame` moves once the new object's frame is open
      const NewObject read = ReadObjectRecord(record, at);
      // The parent takes the new object before the child's frame is opened, so its position is
      // already past the child when the child's frame is popped.
      values->emplace_back(*read.object);
      if (read.values) Open(*read.values, at);
    }
  }
}

// Shared by top-level records and nested values. The returned frame is empty for strings, for
// primitive arrays and for objects without values, which are complete on return.
GraphReader::NewObject GraphReader::ReadObjectRecord(RecordType type, std::size_t at) {
  switch (type) {
    case RecordType::BinaryObjectString: {
      const std::int32_t id = in_.I32("object id");
      return {&Define(id, in_.String("string"), at), std::nullopt};
    }
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
      return ReadClass(type, at);
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
      return ReadArray(type, at);
    default:
      ByteReader::FailAt(std::string("a ") + NameOf(type) + " record where an object must stand", at);
  }
}

GraphReader::NewObject GraphReader::ReadClass(RecordType type, std::size_t at) {
  std::int32_t id = 0;
  std::shared_ptr<const ClassLayout> layout;
  if (type == RecordType::ClassWithId) {
    id = in_.I32("object id");
    const std::size_t metadataAt = in_.Offset();
    const std::int32_t metadataId = in_.I32("metadata id");
    // The model must already be in objects_, so the metadata id can only point backwards. A class
    // object is defined before its values are read, so an object nested in another of the same
    // class can name the outer one. An id that belongs to a string or an array fails like an
    // unknown one.
    const auto model = objects_.find(metadataId);
    const ClassObject* modelClass = model == objects_.end() ? nullptr : model->second->AsClass();
    if (!modelClass)
      ByteReader::FailAt("class metadata of object id " + Id(metadataId) + ", no earlier class", metadataAt);
    layout = modelClass->layout;
  } else {
    // ReadClassInfo also sets id, which the error text and Define below depend on.
    auto info = std::make_shared<ClassLayout>(ReadClassInfo(id));
    const bool typed =
        type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    if (typed) {
      // The kinds of all members come first, then the extra information of all members, so the
      // loops cannot be merged. For an Int32 and a String member that is two kind bytes, followed
      // by a single byte for the primitive type.
      for (MemberInfo& member : info->members) member.type.kind = ReadBinaryType();
      for (MemberInfo& member : info->members) member.type = ReadTypeInfo(member.type.kind);
    }
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
      const std::size_t libraryAt = in_.Offset();
      info->library = Library(in_.I32("library id"), libraryAt);
    }
    layout = std::move(info);
  }

  const std::size_t count = layout->members.size();
  // Each value takes a byte at least.
  if (count > in_.Remaining())
    in_.Fail("truncated: object " + Id(id) + " has " + std::to_string(count) + " members, " +
             std::to_string(in_.Remaining()) + " bytes left");
  // Counts the values of this object; ReadClassInfo has already charged the member descriptions. A
  // first object with 3 members thus costs 6 entries, and each later ClassWithId object of that
  // class costs 3.
  Charge(count, at);
  std::vector<Value> values;
  values.reserve(count);
  Object& object = Define(id, ClassObject{std::move(layout), std::move(values)}, at);
  ClassObject& created = *object.AsClass();
  if (count == 0) return {&object, std::nullopt};
  // The frame points into the object, which stays at a fixed address in the graph, and at the
  // layout that the object keeps alive.
  return {&object, Frame{id, &created.values, created.layout.get(), nullptr, count}};
}

ClassLayout GraphReader::ReadClassInfo(std::int32_t& id) {
  id = in_.I32("object id");
  ClassLayout layout;
  layout.name = in_.String("class name");
  const std::size_t countAt = in_.Offset();
  const auto count = static_cast<std::size_t>(in_.Count("member count"));
  if (count > limits_.maxMembersPerClass)
    ByteReader::FailAt("class " + layout.name + " has " + std::to_string(count) + " members, more than the limit of " +
                           std::to_string(limits_.maxMembersPerClass),
                       countAt);
  // A name takes at least its length byte, so the count is refused before the member list is sized
  // for it.
  if (count > in_.Remaining())
    in_.Fail("truncated: " + std::to_string(count) + " member names, " + std::to_string(in_.Remaining()) +
             " bytes left");
  Charge(count, countAt);
  layout.members.resize(count);
  for (MemberInfo& member : layout.members) member.name = in_.String("member name");
  return layout;
}

// Must consume exactly the bytes that go with the kind, or everything behind them is misread.
// Kinds that reach the default carry no extra bytes.
MemberType GraphReader::ReadTypeInfo(BinaryType kind) {
  switch (kind) {
    case BinaryType::Primitive:
      return MemberType::Of(ReadPrimitiveType());
    case BinaryType::PrimitiveArray:
      return MemberType::ArrayOf(ReadPrimitiveType());
    case BinaryType::SystemClass:
      return MemberType::SystemClass(in_.String("class name"));
    case BinaryType::Class: {
      std::string name = in_.String("class name");
      const std::size_t libraryAt = in_.Offset();
      return MemberType::Class(std::move(name), Library(in_.I32("library id"), libraryAt));
    }
    default:
      return MemberType::Of(kind);
  }
}

// Primitive arrays are read to the end here and open no frame, so they add nothing to the nesting
// depth. Other arrays return a frame, and ReadNextValue fills them.
GraphReader::NewObject GraphReader::ReadArray(RecordType type, std::size_t at) {
  const std::int32_t id = in_.I32("object id");
  MemberType element;
  std::vector<std::int32_t> lengths;
  switch (type) {
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
      lengths = {in_.Count("array length")};
      element = MemberType::Of(type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object);
      break;
    case RecordType::ArraySinglePrimitive:
      lengths = {in_.Count("array length")};
      element = MemberType::Of(ReadPrimitiveType());
      break;
    default: {
      const std::size_t shapeAt = in_.Offset();
      const std::uint8_t shape = in_.U8("array shape");
      if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
        ByteReader::FailAt("unknown array shape " + std::to_string(shape), shapeAt);
      // The shapes with lower bounds lie at the end of the enum, so after the check for unknown
      // codes one comparison finds all of them.
      if (shape >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset))
        ByteReader::FailAt("arrays with lower bounds are not supported", shapeAt);
      const std::size_t rankAt = in_.Offset();
      const std::int32_t rank = in_.I32("array rank");
      const bool rectangular = shape == static_cast<std::uint8_t>(BinaryArrayType::Rectangular);
      // Only a rectangular array may have more than one dimension. The upper bound also caps how
      // many lengths the loop below reads.
      if (rank < 1 || rank > kMaxRank || (!rectangular && rank != 1))
        ByteReader::FailAt("bad array rank " + Id(rank), rankAt);
      for (std::int32_t i = 0; i < rank; ++i) lengths.push_back(in_.Count("array length"));
      element = ReadTypeInfo(ReadBinaryType());
    }
  }

  // The element count is the product of the lengths: 2 by 3 gives 6, and a zero length gives 0.
  // Dividing SIZE_MAX first detects an overflow before it can wrap to a small, acceptable number.
  std::size_t total = 1;
  for (const std::int32_t length : lengths) {
    const auto size = static_cast<std::size_t>(length);
    total = size != 0 && total > SIZE_MAX / size ? SIZE_MAX : total * size;  // saturates; Charge refuses it
  }
  Charge(total, at);
  Object& object = Define(id, ArrayObject{std::move(element), std::move(lengths), {}}, at);
  ArrayObject& array = *object.AsArray();
  if (array.elementType.kind == BinaryType::Primitive) {
    const PrimitiveType primitive = array.elementType.primitive;
    // Dividing the bytes left avoids an overflow that multiplying the count could cause. With 399
    // bytes left, 399 / 4 is 99, so 100 Int32 elements are refused before the reserve.
    if (total > in_.Remaining() / MinSize(primitive))
      in_.Fail("truncated: " + std::to_string(total) + " " + NameOf(primitive) + " elements, " +
               std::to_string(in_.Remaining()) + " bytes left");
    array.elements.reserve(total);
    for (std::size_t i = 0; i < total; ++i) array.elements.emplace_back(ReadPrimitive(primitive));
    return {&object, std::nullopt};
  }
  // A run of nulls covers many elements with a few bytes, so reserve only what the bytes could hold.
  array.elements.reserve(std::min(total, in_.Remaining()));
  if (total == 0) return {&object, std::nullopt};
  return {&object, Frame{id, &array.elements, nullptr, &array.elementType, total}};
}

RecordType GraphReader::ReadRecordType() {
  const std::size_t at = in_.Offset();
  const std::uint8_t code = in_.U8("record type");
  // Only the range is checked here; whether the record may stand at this place is up to the
  // caller's switch.
  if (code > kLastRecordType) ByteReader::FailAt("unknown record type " + std::to_string(code), at);
  return static_cast<RecordType>(code);
}

BinaryType GraphReader::ReadBinaryType() {
  const std::size_t at = in_.Offset();
  const std::uint8_t code = in_.U8("member type");
  if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
    ByteReader::FailAt("unknown member type " + std::to_string(code), at);
  return static_cast<BinaryType>(code);
}

PrimitiveType GraphReader::ReadPrimitiveType() {
  const std::size_t at = in_.Offset();
  const std::uint8_t code = in_.U8("primitive type");
  // 4 is unused; 17 (null) and 18 (string) are no types a primitive value has.
  if (code < static_cast<std::uint8_t>(PrimitiveType::Boolean) || code == 4 ||
      code > static_cast<std::uint8_t>(PrimitiveType::UInt64))
    ByteReader::FailAt("bad primitive type " + std::to_string(code), at);
  return static_cast<PrimitiveType>(code);
}

// Sets how many bytes a value takes, for bare members, array elements and boxed values alike.
// Signed integers are read unsigned and cast, and floating-point values keep their exact bits.
// WritePrimitive is the counterpart and must change along with it.
Primitive GraphReader::ReadPrimitive(PrimitiveType type) {
  const char* what = NameOf(type);
  switch (type) {
    case PrimitiveType::Boolean:
      return Make<bool>(in_.U8(what) != 0);
    case PrimitiveType::Byte:
      return Make<std::uint8_t>(in_.U8(what));
    case PrimitiveType::Char:
      return Make<char16_t>(in_.Char(what));
    case PrimitiveType::Decimal:
      return Make<Decimal>({in_.String(what)});
    case PrimitiveType::Double:
      return Make<double>(std::bit_cast<double>(in_.U64(what)));
    case PrimitiveType::Int16:
      return Make<std::int16_t>(static_cast<std::int16_t>(in_.U16(what)));
    case PrimitiveType::Int32:
      return Make<std::int32_t>(in_.I32(what));
    case PrimitiveType::Int64:
      return Make<std::int64_t>(static_cast<std::int64_t>(in_.U64(what)));
    case PrimitiveType::SByte:
      return Make<std::int8_t>(static_cast<std::int8_t>(in_.U8(what)));
    case PrimitiveType::Single:
      return Make<float>(std::bit_cast<float>(in_.U32(what)));
    case PrimitiveType::TimeSpan:
      return Make<TimeSpan>({static_cast<std::int64_t>(in_.U64(what))});
    case PrimitiveType::DateTime:
      return Make<DateTime>({in_.U64(what)});
    case PrimitiveType::UInt16:
      return Make<std::uint16_t>(in_.U16(what));
    case PrimitiveType::UInt32:
      return Make<std::uint32_t>(in_.U32(what));
    case PrimitiveType::UInt64:
      return Make<std::uint64_t>(in_.U64(what));
  }
  // ReadPrimitiveType lets no other code through; this closes the path on which the switch returns
  // nothing.
  in_.Fail("bad primitive type");
}

const std::string& GraphReader::Library(std::int32_t id, std::size_t at) const {
  const auto library = libraries_.find(id);
  if (library == libraries_.end()) ByteReader::FailAt("library id " + Id(id) + " was never declared", at);
  return library->second;
}

// The single place where objects enter the graph and the id table, so the object limit and the
// uniqueness of ids hold for strings, classes and arrays alike. The reference it returns stays
// valid as the graph grows, which frames and references rely on.
Object& GraphReader::Define(std::int32_t id, Object::Content content, std::size_t at) {
  if (graph_.ObjectCount() >= limits_.maxObjects)
    ByteReader::FailAt("more than the limit of " + std::to_string(limits_.maxObjects) + " objects", at);
  const auto [slot, fresh] = objects_.try_emplace(id, nullptr);
  if (!fresh) ByteReader::FailAt("object id " + Id(id) + " is defined twice", at);
  slot->second = &graph_.Add(std::move(content));
  return *slot->second;
}

void GraphReader::Charge(std::size_t entries, std::size_t at) {
  // entries_ never exceeds maxEntries, so the subtraction cannot wrap, while adding a saturated
  // count to entries_ could. With a limit of 100 and 90 used, 10 more pass and 11 fail.
  if (entries > limits_.maxEntries - entries_)
    ByteReader::FailAt("more than the limit of " + std::to_string(limits_.maxEntries) + " members and elements", at);
  entries_ += entries;
}

// Depth is the number of open frames. A parent stays open even while its last value is read, so a
// chain of nodes, each sent inside the one before, takes one level per node.
void GraphReader::Open(const Frame& frame, std::size_t at) {
  if (frames_.size() >= limits_.maxDepth)
    ByteReader::FailAt("objects nested deeper than the limit of " + std::to_string(limits_.maxDepth), at);
  frames_.push_back(frame);
}

Graph GraphReader::Finish() {
  // Runs after the last record, when no vector grows any more and each stored index lies inside
  // its vector.
  for (const Reference& reference : references_) {
    const auto target = objects_.find(reference.id);
    if (target == objects_.end())
      ByteReader::FailAt("reference to object id " + Id(reference.id) + ", which the message never defines",
                         reference.offset);
    (*reference.values)[reference.index] = Value(*target->second);
  }
  const auto root = objects_.find(rootId_);
  if (root == objects_.end())
    ByteReader::FailAt("the root object id " + Id(rootId_) + " is never defined", kRootIdOffset);
  graph_.SetRoot(*root->second);
  // The move is spelled out because a member is not moved implicitly and Graph cannot be copied.
  // Objects are held by unique_ptr, so the root and the pointers between objects survive it; the
  // reader is spent afterwards.
  return std::move(graph_);
}

}  // namespace engine::nrbf
