#pragma once
// The vocabulary of the format: the primitive values, and how a class member or an
// array element is typed.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace engine::nrbf {

// The codes are the format's own.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The decimal as the format carries it: its invariant-culture text.
struct Decimal {
  std::string text;
  bool operator==(const Decimal&) const = default;
};

// A duration in 100 ns ticks.
struct TimeSpan {
  std::int64_t ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};

// As stored: 62 bits of 100 ns ticks since 0001-01-01 and 2 bits of kind (local, UTC, unspecified).
struct DateTime {
  std::uint64_t raw = 0;
  bool operator==(const DateTime&) const = default;
};

// A primitive value; the alternative held is its type (Char is one UTF-16 unit).
using Primitive = std::variant<bool, std::uint8_t, char16_t, Decimal, double, std::int16_t, std::int32_t, std::int64_t,
                               std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

PrimitiveType TypeOf(const Primitive& value);
// The name the format's documentation uses ("Int32"), for messages.
const char* NameOf(PrimitiveType type);

// The codes are the format's own.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,  // anything, a boxed primitive included
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The declared type of a class member or of an array's elements.
struct MemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
  std::string className;                           // for SystemClass and Class
  std::string library;                             // for Class: the library that declares it

  static MemberType Of(BinaryType kind) { return {kind, PrimitiveType::Int32, {}, {}}; }
  static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static MemberType ArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }
  static MemberType SystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
  }
  static MemberType Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }

  bool operator==(const MemberType&) const = default;
};

}  // namespace engine::nrbf
