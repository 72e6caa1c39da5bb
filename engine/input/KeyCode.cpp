/*
 * Translates between key codes and their names, and reads key fields of scenes by name. The names
 * come from the same list as the enum, so a code is also the index of its name.
 */
#include "engine/input/KeyCode.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr const char* kNames[] = {
#define TOWNCAT_KEY_NAME(name) #name,
    TOWNCAT_KEY_CODES(TOWNCAT_KEY_NAME)
#undef TOWNCAT_KEY_NAME
};
static_assert(std::size(kNames) == kKeyCodeCount);

// The game's texts call the arrow keys just "Up", "Down", ...
constexpr std::pair<std::string_view, KeyCode> kAliases[] = {{"Up", KeyCode::UpArrow},
                                                             {"Down", KeyCode::DownArrow},
                                                             {"Left", KeyCode::LeftArrow},
                                                             {"Right", KeyCode::RightArrow}};

}  // namespace

std::string_view KeyName(KeyCode key) {
  const int index = static_cast<int>(key);
  // Count and values past it have no entry in the table and read as "None".
  return index >= 0 && index < kKeyCodeCount ? kNames[index] : "None";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  for (int i = 0; i < kKeyCodeCount; ++i)
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  // Aliases are only accepted, not produced: "Up" gives UpArrow, whose KeyName is "UpArrow".
  for (const auto& [alias, key] : kAliases)
    if (name == alias) return key;
  return std::nullopt;
}

void FieldTraits<KeyCode, void>::Load(const Json& v, KeyCode& out, LoadContext& ctx) {
  const std::string name = ctx.ReadString(v);
  const auto key = KeyFromName(name);
  if (!key) ctx.Fail("unknown key '" + name + "'");
  out = *key;
}

}  // namespace engine
