#include "engine/input/KeyCode.h"

#include <iterator>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr const char* kNames[] = {
#define TOWNCAT_KEY_NAME(name) #name,
    TOWNCAT_KEY_CODES(TOWNCAT_KEY_NAME)
#undef TOWNCAT_KEY_NAME
};
static_assert(std::size(kNames) == kKeyCodeCount);

}  // namespace

std::string_view KeyName(KeyCode key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < kKeyCodeCount ? kNames[index] : "None";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  for (int i = 0; i < kKeyCodeCount; ++i)
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  return std::nullopt;
}

void FieldTraits<KeyCode, void>::Load(const Json& v, KeyCode& out, LoadContext& ctx) {
  out = static_cast<KeyCode>(ctx.ReadEnum(v, kNames, kKeyCodeCount, "key"));
}

}  // namespace engine
