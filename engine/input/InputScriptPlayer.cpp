/*
 * Plays a loaded script against game time by turning its due events into queued key changes,
 * virtual button and axis changes, and element taps. Fire first lets go of the taps of the
 * previous call, then walks next_ forward through the events and hands each one to FireOne.
 * FireOne records every tap it starts in tapped_, which is what the next Fire releases.
 */
#include "engine/input/InputScriptPlayer.h"

#include "engine/input/KeyboardState.h"
#include "engine/input/VirtualControls.h"
#include "engine/platform/Log.h"
#include "engine/platform/Quoted.h"

namespace engine {
namespace {
// Frame times add up in steps of dt; an event at 0.5 s is due in the frame that lands there.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void InputScriptPlayer::Fire(double now, KeyboardState& keyboard, VirtualControls& controls,
                             const ElementTapHandler& tapElement) {
  // Releases come before new events, so a key tapped in two frames running goes up and then down
  // again in the second.
  for (const ScriptEvent* tap : tapped_) {
    if (tap->kind == ScriptEvent::Kind::KeyTap)
      keyboard.Queue(tap->key, false);
    else
      controls.ReleaseButton(tap->name);
  }
  tapped_.clear();
  const auto& events = script_.events();
  // At now = 0.4999999 an event at 0.5 still fires, being within the tolerance. next_ moves on
  // before FireOne runs, so an event that throws is not fired again.
  while (next_ < events.size() && events[next_].time <= now + kTimeTolerance)
    FireOne(events[next_++], keyboard, controls, tapElement);
}

void InputScriptPlayer::FireOne(const ScriptEvent& event, KeyboardState& keyboard, VirtualControls& controls,
                                const ElementTapHandler& tapElement) {
  using Kind = ScriptEvent::Kind;
  switch (event.kind) {
    case Kind::KeyDown:
    case Kind::KeyTap:
      keyboard.Queue(event.key, true);
      // The pointer stays good until the next Fire because script_ is not changed while it plays.
      if (event.kind == Kind::KeyTap) tapped_.push_back(&event);
      break;
    case Kind::KeyUp:
      keyboard.Queue(event.key, false);
      break;
    case Kind::ButtonDown:
    case Kind::ButtonTap:
      // A tap that no button took is not remembered, so no release follows it.
      if (!controls.PressButton(event.name))
        Warn(event, "button");
      else if (event.kind == Kind::ButtonTap)
        tapped_.push_back(&event);
      break;
    case Kind::ButtonUp:
      if (!controls.ReleaseButton(event.name)) Warn(event, "button");
      break;
    case Kind::Axis:
      if (!controls.SetAxisValue(event.name, event.value)) Warn(event, "axis");
      break;
    case Kind::ElementTap:
      if (!tapElement) throw InputScriptError(script_.file(), event.line, "no interface takes taps on elements");
      if (!tapElement(event.name))
        throw InputScriptError(script_.file(), event.line, "no element " + Quoted(event.name) + " to tap");
      break;
  }
}

void InputScriptPlayer::Warn(const ScriptEvent& event, const char* what) const {
  Log::Warning(script_.file() + ":" + std::to_string(event.line) + ": no " + what + " " + Quoted(event.name) +
               " is registered; event skipped");
}

}  // namespace engine
