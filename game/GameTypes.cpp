/*
 * Start-up step that fills the shared type registry and the engine's static tables. The engine's
 * own types go in first, then the game's key, pad, help and picture tables are handed over, and
 * last the Register functions of the game's areas add their types one after another. Nothing is
 * returned: the effect is in the shared tables, which are consulted later by name.
 */
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ServicesInstaller.h"
#include "game/ads/AdsTypes.h"
#include "game/ambience/AmbienceTypes.h"
#include "game/cat/CatTypes.h"
#include "game/creatures/CreatureTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/hud/HudPictures.h"
#include "game/hud/HudTypes.h"
#include "game/input/GameControlsHelp.h"
#include "game/input/GameKeyBindings.h"
#include "game/input/GamePadAxes.h"
#include "game/needs/NeedsTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/quests/QuestTypes.h"
#include "game/save/SaveTypes.h"
#include "game/skins/SkinTypes.h"
#include "game/targets/TargetTypes.h"
#include "game/traffic/TrafficTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/world/WorldTypes.h"

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  // These setters are static, so a table holds for the whole process and not for one world or one
  // object.
  engine::KeyBindings::SetGameTable(GameKeyBindings());
  engine::PadAxes::SetGameTable(GamePadAxes());
  engine::ControlsHelp::SetGameHelp(GameControlsHelp());
  engine::SpriteAtlas::SetGamePictures(HudPictures());
  engine::Text::SetDefaultSprites(HudInlinePictures());
  engine::TypeRegistry::Instance().Register<ServicesInstaller>("ServicesInstaller");
  RegisterWorldTypes();
  RegisterSaveTypes();
  RegisterTargetTypes();
  RegisterCatTypes();
  RegisterNeedsTypes();
  RegisterPlayerTypes();
  RegisterAmbienceTypes();
  RegisterEconomyTypes();
  RegisterCreatureTypes();
  RegisterQuestTypes();
  RegisterTutorialTypes();
  RegisterSkinTypes();
  RegisterAdsTypes();
  RegisterHudTypes();
  RegisterTrafficTypes();
}
