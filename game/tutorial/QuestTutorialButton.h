#pragma once
// The HUD's quest button as the tutorial sees it: it blinks whenever a new quest becomes
// current, steadies on a tap, and while the tutorial is not finished its tap is the
// tutorial's first step (onPressed). The tap also runs the button's own onClick (set-up).
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/di/SceneService.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapHandler.h"

class QuestManager;
class QuestTrigger;

// The scene's one such button (a scene service), so the tutorial hears its taps.
class QuestTutorialButton : public engine::SceneService<QuestTutorialButton>, public engine::TapHandler {
 public:
  engine::Event<> onPressed;

  engine::Ptr<engine::Image> img;  // looked up on this object whenever it is enabled

  // The scene's quests, when it has any: without them the button never blinks.
  static void DeclareDependencies(engine::DependencyList& d);

  void OnEnable() override;
  void OnDisable() override;
  void OnTap() override;

  void ActivateBlink(QuestTrigger* quest);

 private:
  engine::Task Blink();
  void Steady();

  QuestManager* quests_ = nullptr;
  engine::Connection questChanged_;
};
