#pragma once
// Reads one message of the binary object-graph format into a Graph.
//
// The bytes are untrusted. Every length and count is checked against the bytes
// left and against ReadLimits before anything is allocated for it; objects sent
// inside other objects are read with an explicit stack, not by recursion; references
// are resolved at the end, so forward references and cycles work and dangling ones
// fail. Whatever is wrong ends in a FormatError that says what and at which byte.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serialization/ByteReader.h"
#include "engine/serialization/Graph.h"
#include "engine/serialization/ReadLimits.h"
#include "engine/serialization/RecordType.h"

namespace engine::nrbf {

class GraphReader {
 public:
  GraphReader(std::span<const unsigned char> message, const ReadLimits& limits);

  // Reads up to the end record and ignores whatever follows it. Call once.
  Graph Read();

 private:
  // An object whose values are still to come, in order.
  struct Frame {
    std::int32_t id;
    std::vector<Value>* values;
    const ClassLayout* layout;      // a class's members, or
    const MemberType* elementType;  // the elements of an array
    std::size_t count;

    bool IsArray() const { return layout == nullptr; }
    const MemberType& NextType() const { return layout ? layout->members[values->size()].type : *elementType; }
  };
  // A value that names an object by id; filled in once every object is known.
  struct Reference {
    std::vector<Value>* values;
    std::size_t index;
    std::int32_t id;
    std::size_t offset;
  };
  struct NewObject {
    Object* object;
    std::optional<Frame> values;  // when values follow the record
  };

  void ReadHeader();
  void ReadLibrary(std::size_t at);
  void ReadNextValue();
  NewObject ReadObjectRecord(RecordType type, std::size_t at);
  NewObject ReadClass(RecordType type, std::size_t at);
  NewObject ReadArray(RecordType type, std::size_t at);
  ClassLayout ReadClassInfo(std::int32_t& id);
  MemberType ReadTypeInfo(BinaryType kind);
  RecordType ReadRecordType();
  BinaryType ReadBinaryType();
  PrimitiveType ReadPrimitiveType();
  Primitive ReadPrimitive(PrimitiveType type);

  const std::string& Library(std::int32_t id, std::size_t at) const;
  Object& Define(std::int32_t id, Object::Content content, std::size_t at);
  void Charge(std::size_t entries, std::size_t at);
  void Open(const Frame& frame, std::size_t at);
  Graph Finish();

  ByteReader in_;
  ReadLimits limits_;
  Graph graph_;
  std::int32_t rootId_ = 0;
  std::unordered_map<std::int32_t, Object*> objects_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  std::vector<Frame> frames_;
  std::vector<Reference> references_;
  std::size_t entries_ = 0;
};

}  // namespace engine::nrbf
