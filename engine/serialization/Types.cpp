/*
 * Maps a Primitive to its type code and a type code to a printable name. The first goes through a
 * table indexed by the variant's alternative, so table and variant must list the types in the same
 * order.
 */
#include "engine/serialization/Types.h"

#include <array>

namespace engine::nrbf {
namespace {

// In the order of Primitive's alternatives.
constexpr std::array kTypes = {
    PrimitiveType::Boolean, PrimitiveType::Byte,   PrimitiveType::Char,     PrimitiveType::Decimal,
    PrimitiveType::Double,  PrimitiveType::Int16,  PrimitiveType::Int32,    PrimitiveType::Int64,
    PrimitiveType::SByte,   PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
    PrimitiveType::UInt16,  PrimitiveType::UInt32, PrimitiveType::UInt64,
};
// Catches a missing or extra entry, not two swapped ones: the order has to be kept by hand.
static_assert(kTypes.size() == std::variant_size_v<Primitive>);

}  // namespace

// An int32_t is alternative 6, so it gives kTypes[6], Int32, whose format code is 8: index and
// code differ.
PrimitiveType TypeOf(const Primitive& value) { return kTypes[value.index()]; }

const char* NameOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "Boolean";
    case PrimitiveType::Byte:
      return "Byte";
    case PrimitiveType::Char:
      return "Char";
    case PrimitiveType::Decimal:
      return "Decimal";
    case PrimitiveType::Double:
      return "Double";
    case PrimitiveType::Int16:
      return "Int16";
    case PrimitiveType::Int32:
      return "Int32";
    case PrimitiveType::Int64:
      return "Int64";
    case PrimitiveType::SByte:
      return "SByte";
    case PrimitiveType::Single:
      return "Single";
    case PrimitiveType::TimeSpan:
      return "TimeSpan";
    case PrimitiveType::DateTime:
      return "DateTime";
    case PrimitiveType::UInt16:
      return "UInt16";
    case PrimitiveType::UInt32:
      return "UInt32";
    case PrimitiveType::UInt64:
      return "UInt64";
  }
  // Reached by a value that is no enumerator, such as 4.
  return "unknown";
}

}  // namespace engine::nrbf
