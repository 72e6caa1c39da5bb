#pragma once
// The record kinds of a message and the array shapes; used by the reader and the writer.
#include <cstdint>

namespace engine::nrbf {

// The codes are the format's own.
enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};
// Later codes carry remote method calls, which are no object graphs.
constexpr std::uint8_t kLastRecordType = 17;

// The name the format's documentation uses, for messages.
const char* NameOf(RecordType type);

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The header every message starts with: these versions are the only ones there are.
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
// Arrays have at most this many dimensions.
constexpr std::int32_t kMaxRank = 32;

}  // namespace engine::nrbf
