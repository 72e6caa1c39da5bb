/*
 * Returns one help page per device, each a list of pairs: the control, then what it does. A name
 * in braces has to match an action name in GameKeyBindings exactly, so renaming an action there
 * means renaming it here. The touch and controller lines are plain text with no such link: if
 * Crouch moved from the pad's East button, the "B, Y" line would have to be edited by hand.
 */
#include "game/input/GameControlsHelp.h"

std::vector<engine::DeviceHelp> GameControlsHelp() {
  return {
      {"Keyboard and mouse",
       {{"{Forward}, {Back}", "walk forward, back"},
        {"{TurnLeft}, {TurnRight}", "turn"},
        {"{Eat}", "eat, drink, sleep"},
        {"{Quest}", "take the quest, collect its reward"},
        {"{Emote1} {Emote2} {Emote3} {Emote4} {Emote5} {Emote6}", "emotes"},
        {"{Jump}, {Attack} (or click)", "jump, attack"},
        {"{Crouch}, {Emote} (or click)", "crouch, next emote"},
        {"{Camera} (or click Camera)", "lock or free the camera"},
        {"right-drag", "look around (camera free)"},
        {"F11 / Esc", "fullscreen / this menu"}}},
      {"Touch",
       {{"left stick", "walk and turn"},
        {"right side drag", "look around"},
        {"Jump, Attack", "jump, attack, eat, drink"},
        {"TAKE, Collect", "take the quest, collect its reward"},
        {"Crouch, Emote", "crouch on/off, next emote"},
        {"Camera", "lock or free the camera"}}},
      {"Controller",
       {{"left stick", "walk and turn"},
        {"right stick", "look around"},
        {"A, X", "jump, attack (eat, drink)"},
        {"B, Y", "crouch, next emote"},
        {"right shoulder", "lock or free the camera"},
        {"Back (View)", "take the quest, collect its reward"},
        {"Start", "this menu (D-pad, A)"}}},
  };
}
