/*
 * Encodes a Graph as one message, breadth first. Write emits the header and then works through
 * pending_, where WriteValue queues each class object or array it meets for the first time and
 * writes only a reference in its place; strings are written in full at first sight. Objects and
 * libraries draw their ids from the one counter nextId_, so the order of look-ups decides the
 * numbers. Write does not clear the id, layout and library tables, so each message needs a
 * GraphWriter of its own.
 */
#include "engine/serialization/GraphWriter.h"

#include <bit>
#include <stdexcept>

#include "engine/serialization/RecordType.h"

namespace engine::nrbf {
namespace {

// Fills the second id field of the header, which GraphReader skips.
constexpr std::int32_t kNoHeaderId = -1;

bool IsArrayKind(BinaryType kind) {
  return kind == BinaryType::ObjectArray || kind == BinaryType::StringArray || kind == BinaryType::PrimitiveArray;
}

}  // namespace

std::vector<unsigned char> GraphWriter::Write(const Graph& graph) {
  if (!graph.Root()) throw std::invalid_argument("the graph has no root");
  // The root is looked up before anything else, so it gets the first id, and it is queued by hand
  // because no value need refer to it.
  const std::int32_t rootId = IdFor(*graph.Root()).id;
  pending_.push_back(graph.Root());
  Record(RecordType::SerializedStreamHeader);
  out_.I32(rootId);
  out_.I32(kNoHeaderId);
  out_.I32(kMajorVersion);
  out_.I32(kMinorVersion);
  while (!pending_.empty()) {
    const Object* object = pending_.front();
    pending_.pop_front();
    // Takes the id from ids_ directly, since a call to IdFor could spend a number and would change
    // previous_. An object is queued only when its id is fresh, so it is written once and cycles
    // come to an end.
    WriteObject(*object, ids_.at(object));
  }
  Record(RecordType::MessageEnd);
  return out_.Take();
}

// The runtime's formatter spends an id on every look-up of an object, also of one it
// knows, unless it looked up the same object just before; a new object takes the id
// of its look-up.
GraphWriter::Id GraphWriter::IdFor(const Object& object) {
  // Suppose nextId_ is 5 and object A already has id 2. Looking A up after another object returns
  // 2 but moves nextId_ to 6, so the next new object gets 6. Looking A up twice in a row spends
  // nothing the second time.
  if (&object == previous_) return {ids_.at(&object), false};
  previous_ = &object;
  const auto [slot, fresh] = ids_.try_emplace(&object, nextId_);
  ++nextId_;
  return {slot->second, fresh};
}

void GraphWriter::WriteObject(const Object& object, std::int32_t id) {
  // Only a root string comes this way; WriteValue writes other strings in place and never queues
  // them.
  if (const std::string* text = object.AsString()) {
    WriteString(*text, id);
  } else if (const ClassObject* instance = object.AsClass()) {
    WriteClass(*instance, id);
  } else {
    WriteArray(*object.AsArray(), id);
  }
}

void GraphWriter::WriteString(const std::string& text, std::int32_t id) {
  Record(RecordType::BinaryObjectString);
  out_.I32(id);
  out_.String(text);
}

void GraphWriter::WriteClass(const ClassObject& object, std::int32_t id) {
  const ClassLayout& layout = *object.layout;
  // Checked before any record of this object goes out; the loop at the end indexes values by
  // member position.
  if (object.values.size() != layout.members.size())
    throw std::invalid_argument("an object of class " + layout.name + " has " + std::to_string(object.values.size()) +
                                " values for " + std::to_string(layout.members.size()) + " members");
  // Layouts are recognised by address, not by content. Objects that share one ClassLayout send it
  // once, and the later ones name the id of the first object; an equal copy at another address is
  // sent in full again.
  if (const auto first = layouts_.find(&layout); first != layouts_.end()) {
    Record(RecordType::ClassWithId);
    out_.I32(id);
    out_.I32(first->second);
  } else {
    layouts_.emplace(&layout, id);
    const bool system = layout.library.empty();
    // Library records must be out before the class record starts, because they cannot stand inside
    // it, and both WriteTypeInfo and the id at its end look the libraries up.
    if (!system) DeclareLibrary(layout.library);
    for (const MemberInfo& member : layout.members) DeclareLibraryOf(member.type);
    Record(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    out_.I32(id);
    out_.String(layout.name);
    out_.I32(static_cast<std::int32_t>(layout.members.size()));
    for (const MemberInfo& member : layout.members) out_.String(member.name);
    for (const MemberInfo& member : layout.members) out_.U8(static_cast<std::uint8_t>(member.type.kind));
    for (const MemberInfo& member : layout.members) WriteTypeInfo(member.type);
    if (!system) out_.I32(libraries_.at(layout.library));
  }
  for (std::size_t i = 0; i < layout.members.size(); ++i) WriteValue(layout.members[i].type, object.values[i]);
}

void GraphWriter::WriteArray(const ArrayObject& array, std::int32_t id) {
  const MemberType& type = array.elementType;
  if (array.lengths.empty() || array.lengths.size() > static_cast<std::size_t>(kMaxRank))
    throw std::invalid_argument("an array with " + std::to_string(array.lengths.size()) + " dimensions");
  std::size_t total = 1;
  for (const std::int32_t length : array.lengths) {
    if (length < 0) throw std::invalid_argument("an array of negative length");
    total *= static_cast<std::size_t>(length);
  }
  // Compares with the product of all lengths, so a 2 by 3 array needs exactly 6 elements and one
  // with a zero length needs none.
  if (array.elements.size() != total)
    throw std::invalid_argument("an array of " + std::to_string(total) + " has " +
                                std::to_string(array.elements.size()) + " elements");

  // One-dimensional arrays of primitives, strings or Object have short records of their own;
  // everything else needs BinaryArray with its shape, rank and element type.
  const bool single = array.lengths.size() == 1;
  if (single && type.kind == BinaryType::Primitive) {
    Record(RecordType::ArraySinglePrimitive);
    out_.I32(id);
    out_.I32(array.lengths[0]);
    out_.U8(static_cast<std::uint8_t>(type.primitive));
  } else if (single && (type.kind == BinaryType::String || type.kind == BinaryType::Object)) {
    Record(type.kind == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
    out_.I32(id);
    out_.I32(array.lengths[0]);
  } else {
    DeclareLibraryOf(type);
    // More than one dimension wins over the element kind: lengths {2, 3} give Rectangular whatever
    // the elements are. Lengths {4} give Jagged for string arrays and Single for class objects.
    const BinaryArrayType shape = !single                  ? BinaryArrayType::Rectangular
                                  : IsArrayKind(type.kind) ? BinaryArrayType::Jagged
                                                           : BinaryArrayType::Single;
    Record(RecordType::BinaryArray);
    out_.I32(id);
    out_.U8(static_cast<std::uint8_t>(shape));
    out_.I32(static_cast<std::int32_t>(array.lengths.size()));
    for (const std::int32_t length : array.lengths) out_.I32(length);
    out_.U8(static_cast<std::uint8_t>(type.kind));
    WriteTypeInfo(type);
  }

  // Gathers neighbouring nulls into one record: a, null, null, b, null becomes a, a run of 2, b,
  // and a single null. The run must go out before the next element, and the one left after the
  // loop closes the array.
  std::size_t nulls = 0;
  for (const Value& element : array.elements) {
    // A null in a primitive array is not counted but passed on to WriteValue, which throws,
    // because bare primitives have no way to express null.
    if (element.IsNull() && type.kind != BinaryType::Primitive) {
      ++nulls;
      continue;
    }
    WriteNulls(nulls);
    nulls = 0;
    WriteValue(type, element);
  }
  WriteNulls(nulls);
}

void GraphWriter::WriteValue(const MemberType& type, const Value& value) {
  const Primitive* primitive = value.AsPrimitive();
  if (type.kind == BinaryType::Primitive) {
    // The value goes out without a tag and is read back by the declared type alone, so a different
    // type would shift all that follows.
    if (!primitive || TypeOf(*primitive) != type.primitive)
      throw std::invalid_argument(std::string("a value that is no ") + NameOf(type.primitive) +
                                  " where one is declared");
    WritePrimitive(*primitive);
    return;
  }
  if (value.IsNull()) {
    Record(RecordType::ObjectNull);
    return;
  }
  if (primitive) {
    if (type.kind != BinaryType::Object) throw std::invalid_argument("a primitive value where an object is declared");
    Record(RecordType::MemberPrimitiveTyped);
    out_.U8(static_cast<std::uint8_t>(TypeOf(*primitive)));
    WritePrimitive(*primitive);
    return;
  }
  const Object& object = *value.AsObject();
  // Called exactly once per object value, also for known objects, because the look-up itself can
  // use up an id.
  const Id id = IdFor(object);
  if (const std::string* text = object.AsString(); text && id.fresh) {
    WriteString(*text, id.id);
    return;
  }
  // The reference goes out before the object's own record, which follows when its turn in pending_
  // comes. GraphReader resolves such forward references at the end.
  if (id.fresh) pending_.push_back(&object);
  Record(RecordType::MemberReference);
  out_.I32(id.id);
}

// Picks the shortest record: a single null needs no count, 2 to 255 fit a one-byte count, and 256
// or more take four bytes. Zero writes nothing, so callers need not check.
void GraphWriter::WriteNulls(std::size_t run) {
  if (run == 0) return;
  if (run == 1) {
    Record(RecordType::ObjectNull);
  } else if (run < 256) {
    Record(RecordType::ObjectNullMultiple256);
    out_.U8(static_cast<std::uint8_t>(run));
  } else {
    Record(RecordType::ObjectNullMultiple);
    out_.I32(static_cast<std::int32_t>(run));
  }
}

// Must match GraphReader::ReadTypeInfo byte for byte. For a Class type the library has to be
// declared beforehand, or the look-up throws std::out_of_range.
void GraphWriter::WriteTypeInfo(const MemberType& type) {
  switch (type.kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      out_.U8(static_cast<std::uint8_t>(type.primitive));
      break;
    case BinaryType::SystemClass:
      out_.String(type.className);
      break;
    case BinaryType::Class:
      out_.String(type.className);
      out_.I32(libraries_.at(type.library));
      break;
    default:
      break;
  }
}

// Counterpart of GraphReader::ReadPrimitive, with the same width for each type. Casting signed to
// unsigned keeps the bits, so an Int16 of -1 goes out as 0xFFFF and comes back as -1.
void GraphWriter::WritePrimitive(const Primitive& value) {
  switch (TypeOf(value)) {
    case PrimitiveType::Boolean:
      out_.U8(std::get<bool>(value) ? 1 : 0);
      break;
    case PrimitiveType::Byte:
      out_.U8(std::get<std::uint8_t>(value));
      break;
    case PrimitiveType::Char:
      out_.Char(std::get<char16_t>(value));
      break;
    case PrimitiveType::Decimal:
      out_.String(std::get<Decimal>(value).text);
      break;
    case PrimitiveType::Double:
      out_.U64(std::bit_cast<std::uint64_t>(std::get<double>(value)));
      break;
    case PrimitiveType::Int16:
      out_.U16(static_cast<std::uint16_t>(std::get<std::int16_t>(value)));
      break;
    case PrimitiveType::Int32:
      out_.I32(std::get<std::int32_t>(value));
      break;
    case PrimitiveType::Int64:
      out_.U64(static_cast<std::uint64_t>(std::get<std::int64_t>(value)));
      break;
    case PrimitiveType::SByte:
      out_.U8(static_cast<std::uint8_t>(std::get<std::int8_t>(value)));
      break;
    case PrimitiveType::Single:
      out_.U32(std::bit_cast<std::uint32_t>(std::get<float>(value)));
      break;
    case PrimitiveType::TimeSpan:
      out_.U64(static_cast<std::uint64_t>(std::get<TimeSpan>(value).ticks));
      break;
    case PrimitiveType::DateTime:
      out_.U64(std::get<DateTime>(value).raw);
      break;
    case PrimitiveType::UInt16:
      out_.U16(std::get<std::uint16_t>(value));
      break;
    case PrimitiveType::UInt32:
      out_.U32(std::get<std::uint32_t>(value));
      break;
    case PrimitiveType::UInt64:
      out_.U64(std::get<std::uint64_t>(value));
      break;
  }
}

void GraphWriter::DeclareLibrary(const std::string& name) {
  // Libraries share the counter with objects: if nextId_ is 4, the library takes 4 and the next
  // new object 5. A library already declared spends nothing.
  const auto [slot, fresh] = libraries_.try_emplace(name, nextId_);
  if (!fresh) return;
  ++nextId_;
  // Makes the next look-up spend an id even when it is for the object looked up last.
  previous_ = nullptr;
  Record(RecordType::BinaryLibrary);
  out_.I32(slot->second);
  out_.String(name);
}

void GraphWriter::DeclareLibraryOf(const MemberType& type) {
  // Class is the one kind whose type information names a library, so the others have nothing to
  // declare.
  if (type.kind == BinaryType::Class) DeclareLibrary(type.library);
}

}  // namespace engine::nrbf
