// Arbitrary text as an input script. Refusing it with an InputScriptError is fine;
// anything else that escapes, or a sanitizer report, is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto script = engine::InputScript::Parse({reinterpret_cast<const char*>(data), size}, "fuzz.txt");
    (void)script.events().size();
  } catch (const engine::InputScriptError&) {
  }
  return 0;
}
