/*
 * Holds the keys bound to each action and answers whether an action is held, went down or went up
 * by asking the keyboard about each of its slots. keys_ runs parallel to actions_, so one index
 * serves both, and the callers' indexes are not range checked. Changes go through Bind, which
 * keeps a key in one place at most, while LoadStored and Store carry the differences from the
 * defaults to and from Settings.
 */
#include "engine/input/KeyBindings.h"

#include <sstream>

#include "engine/input/KeyboardState.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr const char* kHoldTogglesKey = "HoldToggles";
constexpr std::size_t kSlotCount = KeyAction::kSlots;

// A static inside the function is built on first use, so the table can be set or read whatever
// order other static objects start in.
std::vector<KeyAction>& Table() {
  static std::vector<KeyAction> table;
  return table;
}

std::string StoredKey(const KeyAction& action) { return std::string("Keys.") + action.name; }

}  // namespace

void KeyBindings::SetGameTable(std::vector<KeyAction> actions) { Table() = std::move(actions); }
const std::vector<KeyAction>& KeyBindings::GameTable() { return Table(); }

// The reset also gives keys_ its one entry per action, which every other method indexes into.
KeyBindings::KeyBindings(std::vector<KeyAction> actions) : actions_(std::move(actions)) { ResetToDefaults(); }

std::optional<std::size_t> KeyBindings::Find(std::string_view name) const {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (name == actions_[i].name) return i;
  return std::nullopt;
}

std::string KeyBindings::KeysText(std::size_t action) const {
  std::string text;
  for (const KeyCode key : keys_[action]) {
    if (key == KeyCode::None) continue;
    if (!text.empty()) text += " / ";
    text += KeyName(key);
  }
  return text.empty() ? "none" : text;
}

bool KeyBindings::Bind(std::size_t action, int slot, KeyCode key) {
  if (IsReserved(key)) return false;
  // The key is taken off everywhere before it is written, the target slot included. With W in slot
  // 0 of action 0, binding W to slot 1 of action 2 leaves action 0 with None in slot 0.
  if (key != KeyCode::None)
    for (auto& keys : keys_)
      for (KeyCode& bound : keys)
        if (bound == key) bound = KeyCode::None;
  keys_[action][static_cast<std::size_t>(slot)] = key;
  return true;
}

void KeyBindings::ResetToDefaults() {
  keys_.clear();
  for (const KeyAction& action : actions_) keys_.push_back(action.defaults);
}

bool KeyBindings::Held(std::size_t action, const KeyboardState& keys) const {
  for (const KeyCode key : keys_[action])
    if (key != KeyCode::None && keys.Held(key)) return true;
  return false;
}

bool KeyBindings::WentDown(std::size_t action, const KeyboardState& keys) const {
  for (const KeyCode key : keys_[action])
    if (key != KeyCode::None && keys.WentDown(key)) return true;
  return false;
}

bool KeyBindings::WentUp(std::size_t action, const KeyboardState& keys) const {
  for (const KeyCode key : keys_[action])
    if (key != KeyCode::None && keys.WentUp(key)) return true;
  return false;
}

void KeyBindings::LoadStored() {
  // Starting from the defaults is what lets a missing setting or a refused name keep its default
  // key.
  ResetToDefaults();
  holdToggles_ = Settings::GetInt(kHoldTogglesKey, 0) != 0;
  for (std::size_t a = 0; a < actions_.size(); ++a) {
    const std::string settingsKey = StoredKey(actions_[a]);
    if (!Settings::HasKey(settingsKey)) continue;
    std::istringstream names(Settings::GetString(settingsKey));
    std::string name;
    // A refused name still uses up its slot: "Escape Space" keeps the default in slot 0 and puts
    // Space in slot 1. Names beyond the slots are ignored, and "None" is a valid name that empties
    // its slot.
    for (std::size_t slot = 0; slot < kSlotCount && names >> name; ++slot) {
      const auto key = KeyFromName(name);
      if (key && !IsReserved(*key))
        keys_[a][slot] = *key;
      else
        Log::Warning("stored setting " + settingsKey + ": '" + name + "' cannot be bound; kept the default");
    }
  }
  // Store never writes a key twice; a file edited by hand may. The first action keeps it.
  for (std::size_t a = 0; a < actions_.size(); ++a)
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
      const KeyCode key = keys_[a][slot];
      if (key == KeyCode::None) continue;
      // Only later slots are searched, so the earlier one wins, even when it holds a default. If
      // action 0 has W by default and action 3 stores "W Space", action 3 is left with None and
      // Space.
      for (std::size_t b = a; b < actions_.size(); ++b)
        for (std::size_t other = (b == a ? slot + 1 : 0); other < kSlotCount; ++other)
          if (keys_[b][other] == key) {
            Log::Warning("stored setting " + StoredKey(actions_[b]) + ": " + std::string(KeyName(key)) +
                         " already does " + actions_[a].name + "; left unbound here");
            keys_[b][other] = KeyCode::None;
          }
    }
}

void KeyBindings::Store() const {
  for (std::size_t a = 0; a < actions_.size(); ++a) {
    const std::string settingsKey = StoredKey(actions_[a]);
    if (keys_[a] == actions_[a].defaults) {
      // Without this, an action put back to its defaults would get its old keys again at the next
      // LoadStored.
      if (Settings::HasKey(settingsKey)) Settings::DeleteKey(settingsKey);
      continue;
    }
    std::string names;
    // Empty slots are written as "None" so the next name keeps its place: None and W give "None
    // W".
    for (const KeyCode key : keys_[a]) names += (names.empty() ? "" : " ") + std::string(KeyName(key));
    Settings::SetString(settingsKey, names);
  }
  Settings::SetInt(kHoldTogglesKey, holdToggles_ ? 1 : 0);
}

}  // namespace engine
