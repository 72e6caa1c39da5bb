// The HUD template as the game scene copies it: every reference lands inside the copy,
// the panels and overlays start as the reward sequence expects, and the controls call
// the copy's own components.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "game/GameTypes.h"
#include "game/economy/MoneyReward.h"
#include "game/hud/DeathPanelOptions.h"
#include "game/hud/UIManager.h"
#include "game/quests/QuestManager.h"
#include "tests/game/Money/RunServices.h"

namespace {

// Copies the shipped HUD template into a world and inspects the copy without stepping it, so the
// tests see the state it starts in. The constructor registers the game types, makes the copy with
// the run services injected and keeps its UIManager. The tests then follow that manager's
// references, read the starting flags of panels and effects, and look up buttons by path to see
// what a click would call.
class HudTemplate : public testing::Test {
 protected:
  HudTemplate() {
    RegisterGameTypes();
    hud = engine::InstantiateInjected(services.container, assets.GetTemplate("Hud"));
    ui = hud->GetComponent<UIManager>();
  }

  // Being set is not enough: a reference that still pointed at an object outside this copy would
  // fail here. Null counts as outside.
  bool Inside(const engine::GameObject* object) const {
    return object && object->transform().IsChildOf(hud->transform());
  }
  const engine::Button& ButtonAt(const std::string& path) const {
    engine::Transform* found = hud->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found->gameObject().GetComponent<engine::Button>();
  }

  engine::Assets assets{engine::Assets::DefaultRoot()};
  moneytest::RunServices services;  // outlives the world
  engine::World world;
  engine::GameObject* hud = nullptr;
  UIManager* ui = nullptr;
};

TEST_F(HudTemplate, EveryReferenceIsPartOfTheCopy) {
  // The constructor cannot stop a test with a fatal assertion, so the manager it found is checked
  // here before its fields are read.
  ASSERT_NE(ui, nullptr);
  const engine::Component* parts[] = {ui->moneyParticle.get(), ui->actionHint.get(),      ui->moneyText.get(),
                                      ui->priceText.get(),     ui->taskDescription.get(), ui->questDescription.get(),
                                      ui->deathReason.get(),   ui->questRewardText.get(), ui->fireworks.get(),
                                      ui->black.get(),         ui->healthBar.bar.get(),   ui->foodBar.bar.get(),
                                      ui->waterBar.bar.get(),  ui->sleepBar.bar.get()};
  for (const engine::Component* part : parts) {
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(Inside(&part->gameObject())) << part->gameObject().Path();
  }
  for (const engine::GameObject* object :
       {ui->mobileActionHint.get(), ui->deathPanel.get(), ui->completePanel.get(), ui->ok.get()})
    EXPECT_TRUE(Inside(object));
  // The HUD shows a level through fillAmount, so each bar's image has to be of the filled type.
  for (const auto* bar : {&ui->healthBar, &ui->foodBar, &ui->waterBar, &ui->sleepBar})
    EXPECT_EQ(bar->bar->type, engine::ImageType::Filled) << bar->bar->gameObject().Path();
}

TEST_F(HudTemplate, PanelsStartHiddenAndTheOverlayLetsTapsThrough) {
  for (const engine::GameObject* hidden : {ui->deathPanel.get(), ui->completePanel.get(), ui->mobileActionHint.get(),
                                           &ui->taskDescription->gameObject(), &ui->priceText->gameObject()})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->Path();
  // This is the button's own flag, not its visibility. It sits under the hidden completion panel,
  // so it must be on already to appear when the panel is opened.
  EXPECT_TRUE(ui->ok->activeSelf());
  EXPECT_EQ(ui->black->color(), engine::Color::clear);
  // The overlay starts fully transparent but is still an active part, so it must not catch the
  // taps meant for the controls.
  EXPECT_FALSE(ui->black->raycastTarget);
  EXPECT_FALSE(ui->fireworks->looping) << "the reward sequence waits for the fireworks to end";
  EXPECT_FALSE(ui->moneyParticle->looping);
}

TEST_F(HudTemplate, ControlsCallTheCopysOwnComponents) {
  struct Control {
    const char* path;
    const engine::Component* target;
    const char* method;
  };
  const Control controls[] = {
      {"Quest/QuestButton", hud->GetComponent<QuestManager>(), "SetupCurrentQuest"},
      {"Quest/Skip", hud->GetComponent<QuestManager>(), "SkipCurrentQuest"},
      {"DeathPanel/Revive", ui, "ShowReviveAd"},
      {"DeathPanel/StartAgain", ui->deathPanel->GetComponent<DeathPanelOptions>(), "StartAgain"},
      {"CompletePanel/Window/Ok", ui, "GetReward"},
      {"MoneyForAd", hud->transform().Find("MoneyForAd")->gameObject().GetComponent<MoneyReward>(), "ShowMoneyReward"},
  };
  for (const Control& c : controls) {
    const auto& calls = ButtonAt(c.path).onClick.calls();
    // Fatal, because the checks below read the first call. It also rules out a button that fires
    // twice.
    ASSERT_EQ(calls.size(), 1u) << c.path;
    // Without this, a component missing from the copy would match a call whose target is missing
    // too, and the comparison below would pass.
    ASSERT_NE(c.target, nullptr) << c.path;
    EXPECT_EQ(calls[0].target.get(), c.target) << c.path;
    EXPECT_EQ(calls[0].method->name, c.method) << c.path;
  }
}

}  // namespace
