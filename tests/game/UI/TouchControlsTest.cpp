// The game's behaviour on the on-screen controls: the pulsing attack button, the crouch
// toggle feeding the virtual "Crouch" button, the control set's visibility, the switch.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/hud/AttackButton.h"
#include "game/hud/CrouchButton.h"
#include "game/hud/MobileUI.h"
#include "game/hud/SwitchButton.h"
#include "game/targets/TargetNotices.h"
#include "support/InjectWith.h"

namespace {

constexpr float kDt = 0.02f;  // one physics step per frame
// Four different values, none of them 1, so a mixed-up channel or a leftover white shows in the
// comparisons.
const glm::vec4 kIdle{0.2f, 0.4f, 0.6f, 0.8f};

// The lookup result is dereferenced unchecked, so the name must be that of an existing sprite.
engine::Sprite Picture(const char* name) { return *engine::Sprite::Named(name); }

class Controls : public testing::Test {
 protected:
  // Also points `image` at the new element, so Scale() and the picture checks follow the element
  // made last.
  engine::GameObject* Element(const char* name) {
    engine::GameObject* o = world.CreateObject(name);
    image = o->AddComponent<engine::Image>();
    return o;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
  // Reads x alone and takes it for the scale of the whole element.
  float Scale() const { return image->transform().localScale().x; }

  engine::World world;
  engine::Image* image = nullptr;
};

class Attack : public Controls {
 protected:
  void SetUp() override {
    engine::GameObject* o = Element("Attack");
    o->SetActive(false);  // as a scene builds it: fields first, then enabled
    button = o->AddComponent<AttackButton>();
    testsupport::InjectWith(*button, &notices);
    button->img = image;
    button->defaultColor = kIdle;
    o->SetActive(true);
    Step();
  }
  TargetNotices notices;
  AttackButton* button = nullptr;
};

TEST_F(Attack, StartsIdleInItsDefaultColour) {
  EXPECT_FLOAT_EQ(image->color().b, kIdle.z);
  EXPECT_FLOAT_EQ(image->color().a, kIdle.w);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(Attack, PulsesOnceHoweverOftenThePlayerIsAtATarget) {
  float smallest = 1, largestAfterSmallest = 0;
  // The notice is raised before every step. If each one restarted the pulse, the scale would never
  // get far from 1 and the minimum near 0.5 would not be reached.
  for (int i = 0; i < 75; ++i) {  // 1.5 s: down to the pulse scale in 0.75 s and back
    notices.onPlayerEnter.Raise();
    Step();
    smallest = std::min(smallest, Scale());
    // The way back is measured only once the bottom is reached. Otherwise the starting scale of 1
    // would already satisfy the check for the return.
    if (smallest < 0.51f) largestAfterSmallest = std::max(largestAfterSmallest, Scale());
  }
  EXPECT_TRUE(button->isPlaying);
  EXPECT_NEAR(smallest, 0.5f, 0.01f) << "one pulse, not restarted each step";
  EXPECT_NEAR(largestAfterSmallest, 1.0f, 0.02f) << "and back again";
  EXPECT_FLOAT_EQ(image->color().r, 1) << "white while pulsing";
}

TEST_F(Attack, LeavingStopsThePulseAndEasesBack) {
  notices.onPlayerEnter.Raise();
  // 20 steps are 0.4 s, a little over half of the 0.75 s way down, so the pulse is interrupted
  // while still shrinking.
  Step(20);
  const float held = Scale();
  ASSERT_LT(held, 0.9f);
  notices.onPlayerExit.Raise();
  EXPECT_FALSE(button->isPlaying);
  Step(25);  // 0.5 s
  EXPECT_NEAR(image->color().r, kIdle.x, 1e-4f);
  EXPECT_LT(Scale(), 1) << "the scale takes a whole second";
  EXPECT_GT(Scale(), held);
  // Another 0.5 s completes the second that the scale needs, whereas the colour was back after the
  // first half.
  Step(25);
  EXPECT_NEAR(Scale(), 1, 1e-4f);
  // One further second is long enough for a forgotten pulse to shrink the button visibly again.
  Step(50);
  EXPECT_NEAR(Scale(), 1, 1e-4f) << "no pulse left running";
}

TEST_F(Attack, EntersAgainAfterAnExitRestartTheInterruptedPulse) {
  notices.onPlayerEnter.Raise();
  notices.onPlayerExit.Raise();
  notices.onPlayerEnter.Raise();
  EXPECT_TRUE(button->isPlaying);
  // 37 steps are 0.74 s, just short of the bottom at 0.75 s. An easing left over from the exit
  // would hold the scale up, so a value under 0.6 shows that the new pulse has it alone.
  Step(37);
  EXPECT_LT(Scale(), 0.6f);
}

TEST_F(Attack, StopsListeningWhenDisabled) {
  button->SetEnabled(false);
  notices.onPlayerEnter.Raise();
  EXPECT_FALSE(button->isPlaying);
}

class Crouch : public Controls {
 protected:
  void SetUp() override {
    engine::GameObject* o = Element("Crouch");
    o->SetActive(false);  // as a scene builds it: fields first, then enabled
    crouch = o->AddComponent<CrouchButton>();
    crouch->button = "Crouch";
    crouch->img = image;
    crouch->onState = Picture("crouchOn");
    crouch->offState = Picture("crouchOff");
    o->SetActive(true);
    Step();
  }
  // Asks for the virtual button by name, so a press from any feed of that name counts, not just
  // this control's.
  static bool Held() { return engine::TouchInput::GetButton("Crouch"); }
  CrouchButton* crouch = nullptr;
};

// The picture changes within OnTap, but the virtual button follows only after a step, which is why
// the sprite is checked before Step() and Held() after it.
TEST_F(Crouch, EachTapFlipsTheStateAndThePictureShowsTheNewOne) {
  crouch->OnTap();
  EXPECT_TRUE(crouch->state);
  EXPECT_EQ(image->sprite, Picture("crouchOn"));
  Step();
  EXPECT_TRUE(Held()) << "written at the physics step, read in the frame";
  Step(5);
  EXPECT_TRUE(Held()) << "stays on";
  crouch->OnTap();
  EXPECT_EQ(image->sprite, Picture("crouchOff"));
  Step();
  EXPECT_FALSE(Held());
}

// The state goes off, on, off before a physics step can see it. Nothing may be written then, so
// not even a one-frame press appears.
TEST_F(Crouch, TwoTapsInOneStepLeaveTheButtonAsItWas) {
  crouch->OnTap();
  crouch->OnTap();
  Step();
  EXPECT_FALSE(Held());
  EXPECT_FALSE(engine::TouchInput::GetButtonDown("Crouch"));
}

TEST_F(Crouch, LeavesAnotherFeedOfTheSameNameAlone) {
  engine::TouchInput::RegisterButton("Crouch");  // a game pad's crouch toggle, switched on
  engine::TouchInput::PressButton("Crouch");
  // Three steps with the control off: if it wrote its state at every step instead of on a change,
  // it would release the pad's press here.
  Step(3);
  EXPECT_TRUE(Held()) << "the control is off but has not changed";
  crouch->OnTap();
  crouch->OnTap();
  Step();
  EXPECT_TRUE(Held());
  // The third tap leaves the state on, so the control now holds the name as well and has something
  // to let go of when it is disabled.
  crouch->OnTap();
  Step();
  crouch->SetEnabled(false);
  Step();
  EXPECT_FALSE(Held()) << "switched off, the control lets go of what it held";
  // True because the pad's registration outlives the control's. In the next test the control is
  // the sole feed, and the same kind of call returns false once it is disabled.
  EXPECT_TRUE(engine::TouchInput::ReleaseButton("Crouch")) << "the pad keeps the name";
}

TEST_F(Crouch, TheButtonIsKnownOnlyWhileEnabled) {
  crouch->OnTap();
  crouch->SetEnabled(false);
  Step();
  EXPECT_FALSE(Held());
  EXPECT_FALSE(engine::TouchInput::PressButton("Crouch")) << "unregistered";
}

TEST_F(Controls, MobileUiHidesTheControlsFromTheStartWhenSet) {
  // Each round makes a fresh object and sets the field before its first step, since that is when
  // the starting visibility is decided.
  for (bool hide : {false, true}) {
    engine::GameObject* set = world.CreateObject("Controls");
    set->AddComponent<MobileUI>()->state = hide;
    Step();
    EXPECT_EQ(set->activeSelf(), !hide);
  }
}

// The element is given no picture at first. The first tap turns the state on and shows `pressed`,
// the second brings `unpressed`, both without a step.
TEST_F(Controls, SwitchShowsThePictureOfItsNewState) {
  auto* toggle = Element("Switch")->AddComponent<SwitchButton>();
  toggle->unpressed = Picture("camera");
  toggle->pressed = Picture("ring");
  toggle->OnTap();
  EXPECT_TRUE(toggle->state);
  EXPECT_EQ(image->sprite, Picture("ring"));
  toggle->OnTap();
  EXPECT_EQ(image->sprite, Picture("camera"));
}

}  // namespace
