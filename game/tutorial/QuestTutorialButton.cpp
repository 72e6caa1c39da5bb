/*
 * Blinks a button's image from a quest change until a tap. ActivateBlink and OnTap both go through
 * Steady, which stops a running Blink before restoring white, so blinks never pile up and no
 * half-faded colour remains. The quest subscription lasts only while the component is enabled.
 */
#include "game/tutorial/QuestTutorialButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/Tutorial.h"

void QuestTutorialButton::DeclareDependencies(engine::DependencyList& d) { d.Optional(&QuestTutorialButton::quests_); }

void QuestTutorialButton::OnEnable() {
  img = gameObject().GetComponent<engine::Image>();
  if (quests_) questChanged_ = quests_->onQuestChanged.Connect(this, &QuestTutorialButton::ActivateBlink);
}

void QuestTutorialButton::OnDisable() { questChanged_.Reset(); }

void QuestTutorialButton::Steady() {
  StopAllCoroutines();
  if (img) img->SetColor(engine::Color::white);
}

void QuestTutorialButton::ActivateBlink(QuestTrigger*) {
  Steady();
  StartCoroutine(Blink());
}

engine::Task QuestTutorialButton::Blink() {
  for (;;) {
    // Dips to fully transparent black twice a second and a half or so.
    const auto v = static_cast<float>(std::min(1.0, std::abs(std::sin(2.0 * engine::Time::time()))));
    if (img) img->SetColor({v, v, v, v});
    co_await engine::NextFrame();
  }
}

void QuestTutorialButton::OnTap() {
  Steady();
  // Once the tutorial is finished a tap still ends the blinking, but onPressed is no longer
  // raised.
  if (Tutorial::IsFinished()) return;
  onPressed.Raise();
}
