#pragma once
// Writes a Graph as one message of the binary object-graph format, byte for byte as
// the runtime's own binary formatter would: strings inline where first met, every
// other object by reference and written after the one that refers to it (first come,
// first written), class metadata sent once per layout, null runs folded, and ids
// handed out the way it hands them out.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serialization/ByteWriter.h"
#include "engine/serialization/Graph.h"
#include "engine/serialization/RecordType.h"

namespace engine::nrbf {

class GraphWriter {
 public:
  // Throws std::invalid_argument for a graph the format cannot carry: no root, or a
  // value that does not fit the type its member or array declares. Call once.
  std::vector<unsigned char> Write(const Graph& graph);

 private:
  struct Id {
    std::int32_t id;
    bool fresh;
  };
  Id IdFor(const Object& object);
  void Record(RecordType type) { out_.U8(static_cast<std::uint8_t>(type)); }
  void WriteObject(const Object& object, std::int32_t id);
  void WriteString(const std::string& text, std::int32_t id);
  void WriteClass(const ClassObject& object, std::int32_t id);
  void WriteArray(const ArrayObject& array, std::int32_t id);
  void WriteValue(const MemberType& type, const Value& value);
  void WriteNulls(std::size_t run);
  void WriteTypeInfo(const MemberType& type);
  void WritePrimitive(const Primitive& value);
  // Sends the library record before the first record that names the library.
  void DeclareLibrary(const std::string& name);
  void DeclareLibraryOf(const MemberType& type);

  ByteWriter out_;
  std::int32_t nextId_ = 1;
  std::unordered_map<const Object*, std::int32_t> ids_;
  const Object* previous_ = nullptr;
  std::unordered_map<const ClassLayout*, std::int32_t> layouts_;
  std::unordered_map<std::string, std::int32_t> libraries_;
  std::deque<const Object*> pending_;
};

}  // namespace engine::nrbf
