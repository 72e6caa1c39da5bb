/*
 * Ties each scene type name to its class; must run before a scene that names either is loaded.
 */
#include "Scripts/Tutorial/TutorialTypes.h"

#include "Scripts/Tutorial/QuestTutorialButton.h"
#include "Scripts/Tutorial/Tutorial.h"
#include "engine/scene/TypeRegistry.h"

void RegisterTutorialTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Tutorial>("Tutorial");
  registry.Register<QuestTutorialButton>("QuestTutorialButton");
}
