// Arbitrary bytes for the save-file reader. Refusing them with a FormatError is
// fine; anything else that escapes, a sanitizer report, or a graph that does not
// survive our writer and reader unchanged is a finding.
#include <cstddef>
#include <cstdint>

#include "engine/serialization/FormatError.h"
#include "engine/serialization/Formatter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::nrbf::Formatter formatter;
  try {
    const auto written = formatter.Serialize(formatter.Deserialize({data, size}));
    if (formatter.Serialize(formatter.Deserialize(written)) != written) __builtin_trap();
  } catch (const engine::nrbf::FormatError&) {
  }
  return 0;
}
