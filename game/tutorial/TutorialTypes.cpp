/*
 * Makes three tutorial components known to the shared type registry, each under its class name as
 * a string; scenes depend on that exact spelling.
 */
#include "game/tutorial/TutorialTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/tutorial/QuestTutorialButton.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialActionHint.h"

void RegisterTutorialTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<TutorialActionHint>("TutorialActionHint");
  registry.Register<Tutorial>("Tutorial");
  registry.Register<QuestTutorialButton>("QuestTutorialButton");
}
