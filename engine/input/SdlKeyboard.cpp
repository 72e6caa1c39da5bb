/*
 * Brings SDL key events into the keyboard state of the current world. FeedSdlKeyboardEvent finds
 * that world's InputSystem, whose HandleSdlEvent translates the scancode and queues the press or
 * release. Nothing changes at once: the queued change waits until the keyboard state is applied.
 * Scancodes name the place of a key, not the letter printed on it, so bindings keep their
 * positions on other keyboard layouts.
 */
#include "engine/input/SdlKeyboard.h"

#include <SDL2/SDL.h>

#include "engine/input/InputSystem.h"

namespace engine {

// Ranges are mapped by offset and the rest one by one. SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A,
// so it gives the code 2 past KeyCode::A, which is C. Reordering the letters, digits, function
// keys or keypad digits in the key list would break these sums.
KeyCode KeyFromSdlScancode(int scancode) {
  // Letters, digits, F1-F12 and keypad 1-9 are contiguous in both lists.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
  // The range leaves out 0 because SDL puts it after 9, while KeyCode has Digit0 before Digit1; it
  // has its own case below.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + (scancode - SDL_SCANCODE_1));
  // SDL's F13 and above lie outside this range and end up as None.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
  // Keypad 0 also follows 9 in SDL's order, so it too is mapped by its own case.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (scancode - SDL_SCANCODE_KP_1));
  // The two lists order the remaining keys differently, so no offset would fit them.
  switch (scancode) {
    case SDL_SCANCODE_0:
      return KeyCode::Digit0;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
      return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    case SDL_SCANCODE_DELETE:
      return KeyCode::Delete;
    case SDL_SCANCODE_INSERT:
      return KeyCode::Insert;
    case SDL_SCANCODE_HOME:
      return KeyCode::Home;
    case SDL_SCANCODE_END:
      return KeyCode::End;
    case SDL_SCANCODE_PAGEUP:
      return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return KeyCode::PageDown;
    case SDL_SCANCODE_CAPSLOCK:
      return KeyCode::CapsLock;
    case SDL_SCANCODE_PRINTSCREEN:
      return KeyCode::PrintScreen;
    case SDL_SCANCODE_SCROLLLOCK:
      return KeyCode::ScrollLock;
    case SDL_SCANCODE_PAUSE:
      return KeyCode::Pause;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
      return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
      return KeyCode::RightAlt;
    case SDL_SCANCODE_LGUI:
      return KeyCode::LeftSuper;
    case SDL_SCANCODE_RGUI:
      return KeyCode::RightSuper;
    case SDL_SCANCODE_APPLICATION:
      return KeyCode::Menu;
    case SDL_SCANCODE_MINUS:
      return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS:
      return KeyCode::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
      return KeyCode::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return KeyCode::RightBracket;
    case SDL_SCANCODE_BACKSLASH:
      return KeyCode::Backslash;
    case SDL_SCANCODE_SEMICOLON:
      return KeyCode::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return KeyCode::Quote;
    case SDL_SCANCODE_GRAVE:
      return KeyCode::BackQuote;
    case SDL_SCANCODE_COMMA:
      return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD:
      return KeyCode::Period;
    case SDL_SCANCODE_SLASH:
      return KeyCode::Slash;
    case SDL_SCANCODE_KP_0:
      return KeyCode::Keypad0;
    case SDL_SCANCODE_KP_PERIOD:
      return KeyCode::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE:
      return KeyCode::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY:
      return KeyCode::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS:
      return KeyCode::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS:
      return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return KeyCode::NumLock;
    // None tells HandleSdlEvent that there is nothing to queue for this key.
    default:
      return KeyCode::None;
  }
}

// Returns false when there is no current world, the same answer as for an event that is not a
// key's, so a caller cannot tell the two apart.
bool FeedSdlKeyboardEvent(const SDL_Event& event) {
  World* world = World::Current();
  return world && world->Get<InputSystem>().HandleSdlEvent(&event);
}

// Here rather than in InputSystem.cpp so that SDL stays in this one file.
bool InputSystem::HandleSdlEvent(const void* sdlEvent) {
  // The pointer must be to a real SDL_Event, since the cast cannot check it. SDL_Event is a union,
  // so the type has to be tested before event.key is read.
  const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const KeyCode key = KeyFromSdlScancode(event.key.keysym.scancode);
  // An unmapped key is left out of the queue but still counts as handled. Repeats come as further
  // SDL_KEYDOWN events and are queued like a first press.
  if (key != KeyCode::None) keyboard_.Queue(key, event.type == SDL_KEYDOWN);
  return true;
}

}  // namespace engine
