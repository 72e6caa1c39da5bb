// Arbitrary text as the stored-settings file. Refusing it as damaged is fine; anything
// else that escapes, or a sanitizer report, is a finding. Every value is read the three
// ways the game reads one, and the whole is written back as the game writes it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/SettingsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace settings = engine::settings;
  try {
    const auto values = settings::Parse({reinterpret_cast<const char*>(data), size});
    for (const auto& value : values) {
      (void)settings::AsInt(value);
      (void)settings::AsFloat(value);
      (void)settings::AsString(value);
    }
    (void)values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const settings::DamagedSettings&) {
  }
  return 0;
}
