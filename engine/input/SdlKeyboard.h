#pragma once
// SDL keyboard events for the window's event loop. Keys are taken by their place on the
// keyboard (scancode), so W/A/S/D stay where they are on any layout.
union SDL_Event;

namespace engine {

enum class KeyCode : unsigned char;

// InputSystem::HandleSdlEvent on the current world's input; false without a world.
bool FeedSdlKeyboardEvent(const SDL_Event& event);
// KeyCode::None for keys the game has no name for.
KeyCode KeyFromSdlScancode(int scancode);

}  // namespace engine
