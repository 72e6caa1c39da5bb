#pragma once
// The keys of the keyboard, named as scene files and input scripts write them
// ("E", "UpArrow", "Space", "Digit1", "F5", ...). The arrows may also be written "Up",
// "Down", "Left" and "Right".
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// One list drives the enum and its names, so the two cannot drift apart.
// A table laid out by hand:
// clang-format off
#define TOWNCAT_KEY_CODES(X)                                                                             \
  X(None)                                                                                                \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M)                                       \
  X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                       \
  X(Digit0) X(Digit1) X(Digit2) X(Digit3) X(Digit4) X(Digit5) X(Digit6) X(Digit7) X(Digit8) X(Digit9)    \
  X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow)                                                     \
  X(Space) X(Return) X(Escape) X(Tab) X(Backspace) X(Delete) X(Insert)                                   \
  X(Home) X(End) X(PageUp) X(PageDown) X(CapsLock) X(PrintScreen) X(ScrollLock) X(Pause)                 \
  X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)                       \
  X(LeftSuper) X(RightSuper) X(Menu)                                                                     \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)                             \
  X(Minus) X(Equals) X(LeftBracket) X(RightBracket) X(Backslash) X(Semicolon) X(Quote)                   \
  X(BackQuote) X(Comma) X(Period) X(Slash)                                                               \
  X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7) X(Keypad8)    \
  X(Keypad9) X(KeypadPeriod) X(KeypadDivide) X(KeypadMultiply) X(KeypadMinus) X(KeypadPlus)              \
  X(KeypadEnter) X(NumLock)
// clang-format on

enum class KeyCode : unsigned char {
#define TOWNCAT_KEY_ENUM(name) name,
  TOWNCAT_KEY_CODES(TOWNCAT_KEY_ENUM)
#undef TOWNCAT_KEY_ENUM
      Count
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

std::string_view KeyName(KeyCode key);
std::optional<KeyCode> KeyFromName(std::string_view name);  // case matters

// Scene fields of type KeyCode are read by name. FieldTraits is declared here as
// Fields.h declares it, so that this header stays light.
using Json = nlohmann::json;
class LoadContext;
template <class T, class Enable>
struct FieldTraits;
template <>
struct FieldTraits<KeyCode, void> {
  static void Load(const Json& v, KeyCode& out, LoadContext& ctx);
};

}  // namespace engine
