#pragma once
// The HUD's quest button as the tutorial sees it: it blinks whenever a new quest becomes
// current, steadies on a tap, and while the tutorial is not finished its tap is the
// tutorial's first step (onPressed). The tap also runs the button's own onClick (set-up).
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapHandler.h"

class QuestTrigger;

class QuestTutorialButton : public engine::Component, public engine::TapHandler {
 public:
  static inline engine::Event<> onPressed;

  engine::Ptr<engine::Image> img;  // looked up on this object whenever it is enabled

  void OnEnable() override;
  void OnDisable() override;
  void OnTap() override;

  void ActivateBlink(QuestTrigger* quest);

 private:
  engine::Task Blink();
  void Steady();

  engine::Connection questChanged_;
};
