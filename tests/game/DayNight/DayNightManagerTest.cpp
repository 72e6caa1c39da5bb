// The day-night clock: how it advances and wraps, where it points the sun, what it takes
// from the preset, and the town's own preset at the four turns of the day.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/Template.h"
#include "game/GameTypes.h"
#include "game/world/DayNightManager.h"
#include "game/world/LightingPreset.h"
#include "support/Process.h"

namespace {

using engine::Color;

// Runs the day-night clock in small worlds and compares its time, colours and sun direction with
// worked values, then loads presets through the asset loader. The clock and sun tests share a
// fixture whose Spawn wires a manager to plain colour ramps. They step the world one frame and
// read the results from the manager, the world's render settings and the light. The town test does
// the same with the shipped template, checking brightness ranges instead of exact colours. The
// remaining tests write bad templates to a temporary folder and check the text of the error thrown
// on loading.
constexpr float kFrame = 1.0f / 60.0f;

// Two colour keys span the whole day, from position 0 to 1, while one alpha key of 1 keeps it
// opaque. Black to white therefore gives grey 0.5 at noon.
engine::Gradient Ramp(Color from, Color to) {
  engine::Gradient g;
  g.SetKeys({{from, 0}, {to, 1}}, {{1, 0}});
  return g;
}

// The weights add up to 1, so white gives 1 and black 0. An orange of (1, 0.5, 0) gives 0.2126 +
// 0.3576 = 0.5702, inside the sun range for dawn.
float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Alpha is not compared. The label tells a failing ambient, fog or sun check apart, since they all
// fail on the same lines here.
void ExpectColor(const Color& actual, const Color& expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
}

// A preset whose colours read off the position of the day: ambient grey p, fog from red
// to blue, the sun from black to white.
class DayNightWorld : public testing::Test {
 protected:
  // The object is switched off while it is put together, so the manager wakes only once its
  // preset, time and sun are in place. Waking it earlier would run it half wired. Without a sun,
  // both the manager's light and the fixture's pointer stay null, and tests must check the pointer
  // before using it.
  DayNightManager* Spawn(float timeOfDay, float speed, bool withSun) {
    engine::GameObject* object = world.CreateObject("DayNight");
    object->SetActive(false);
    preset = object->AddComponent<LightingPreset>();
    preset->AmbientColor = Ramp(Color::black, Color::white);
    preset->FogColor = Ramp(Color::red, Color::blue);
    preset->DirectionalColor = Ramp(Color::black, Color::white);
    auto* manager = object->AddComponent<DayNightManager>();
    manager->preset = preset;
    manager->timeOfDay = timeOfDay;
    manager->speed = speed;
    if (withSun) {
      sun = world.CreateObject("Sun")->AddComponent<engine::Light>();
      manager->directionalLight = sun;
    }
    object->SetActive(true);
    return manager;
  }

  engine::RenderSettings& lighting() { return world.Get<engine::RenderSettings>(); }

  engine::World world;
  // This and the sun point at components made in the world above and are valid only while it
  // lives. Both are set by Spawn, so they are null before it is called.
  LightingPreset* preset = nullptr;
  engine::Light* sun = nullptr;
};

struct ClockCase {
  // GoogleTest finds this through argument-dependent lookup and prints the case's name on a
  // failure instead of the raw bytes of the struct.
  friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  float start;
  // Game hours passed per second of frame time.
  float speed;
  float frame;
  bool withSun;
  float expected;
};

const ClockCase kClockCases[] = {
    {"WrapsPastMidnight", 23.99f, 1, 0.02f, true, 0.01f},
    {"StandsStillAtSpeedZero", 7.5f, 0, kFrame, true, 7.5f},
    {"FrameLongerThanADayStaysInTheDay", 5, 100, 0.3f, true, 11},
    {"WithoutASunAmbientAndFogStillFollow", 23.99f, 1, 0.02f, false, 0.01f},
};

// The parameter comes in through WithParamInterface because DayNightWorld is already a
// testing::Test. TestWithParam would add a second Test base.
class Clock : public DayNightWorld, public testing::WithParamInterface<ClockCase> {};

TEST_P(Clock, OneFrame) {
  const ClockCase& c = GetParam();
  DayNightManager* manager = Spawn(c.start, c.speed, c.withSun);
  world.Step(c.frame);
  EXPECT_NEAR(manager->timeOfDay, c.expected, 1e-3f);
  // The day is half open: 0 belongs to it and 24 does not, so the position worked out below stays
  // under 1.
  EXPECT_GE(manager->timeOfDay, 0.0f);
  EXPECT_LT(manager->timeOfDay, 24.0f);
  // Taken from the time after the step, so the colours must belong to the hour just reached and
  // not to the one the frame began with. At 11:00 it is about 0.458.
  const float p = manager->timeOfDay / 24.0f;
  ExpectColor(lighting().ambientLight, preset->AmbientColor.Evaluate(p), "ambient");
  ExpectColor(lighting().fogColor, preset->FogColor.Evaluate(p), "fog");
  if (sun) ExpectColor(sun->color(), preset->DirectionalColor.Evaluate(p), "sun");
}

INSTANTIATE_TEST_SUITE_P(DayNight, Clock, testing::ValuesIn(kClockCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct SunCase {
  friend void PrintTo(const SunCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  float hour;
  glm::vec3 shinesTowards;
};

// The level sun heads along 170 degrees, about (0.174, 0, -0.985). These two must stay above the
// table that reads them, because globals in one source file are initialised from top to bottom.
const float kSin170 = std::sin(glm::radians(170.0f));
const float kCos170 = std::cos(glm::radians(170.0f));

const SunCase kSunCases[] = {
    {"MidnightFromBelowTheGround", 0, {0, 1, 0}},
    {"SunriseLevelOnItsHeading", 6, {kSin170, 0, kCos170}},
    {"NoonStraightDown", 12, {0, -1, 0}},
    {"SunsetLevelTheOtherWay", 18, {-kSin170, 0, -kCos170}},
};

class Sun : public DayNightWorld, public testing::WithParamInterface<SunCase> {};

TEST_P(Sun, PointsByTheClock) {
  const SunCase& c = GetParam();
  // Speed 0 holds the hour through the step, so the direction can be compared with the exact turn
  // of the day.
  Spawn(c.hour, 0, true);
  world.Step(kFrame);
  const glm::vec3 d = sun->direction();
  EXPECT_NEAR(d.x, c.shinesTowards.x, 1e-4f);
  EXPECT_NEAR(d.y, c.shinesTowards.y, 1e-4f);
  EXPECT_NEAR(d.z, c.shinesTowards.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(DayNight, Sun, testing::ValuesIn(kSunCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DayNightData, AManagerWithoutAPresetIsRefusedNamingFileObjectAndField) {
  RegisterGameTypes();
  testsupport::TempFolder root;
  std::filesystem::create_directories(root / "templates");
  // The stream is a temporary that closes at the end of this statement, so the whole file is on
  // disk before the loader reads it. The component deliberately leaves out its Preset.
  std::ofstream(root / "templates/Sky.json")
      << R"({"name": "Environment", "components": [{"type": "DayNightManager"}]})";
  engine::Assets assets(root.path());
  try {
    assets.GetTemplate("Sky");
    FAIL() << "no error";
  } catch (const engine::SceneDataError& e) {
    const std::string what = e.what();
    // One unbroken search fixes the order and punctuation of file, object and field, not just
    // their presence.
    EXPECT_NE(what.find("Sky.json: object 'Environment': field 'DayNightManager.Preset': required"), std::string::npos)
        << what;
  }
}

// The town's preset at the turns of the day: dark nights without sun, warm dawns and dusks
// with a low orange sun, and a bright, cool noon like the town's own afternoon light.
struct TurnOfDay {
  friend void PrintTo(const TurnOfDay& c, std::ostream* os) { *os << c.name; }
  const char* name;
  float hour;
  float sunMin, sunMax;          // luminance of the sun's colour
  float ambientMin, ambientMax;  // luminance of the ambient light
  bool warmFog;                  // more red than blue in the fog (and the sky it colours)
};

// Ranges leave room to retune the preset without touching the test, yet keep the times apart: the
// night sun stays at or below 0.01, dawn and dusk lie between 0.4 and 0.8, and noon starts at
// 0.85.
const TurnOfDay kTurns[] = {
    {"Night", 0, 0, 0.01f, 0.1f, 0.25f, false},
    {"Dawn", 6, 0.4f, 0.8f, 0.25f, 0.45f, true},
    {"Day", 12, 0.85f, 1, 0.4f, 0.6f, false},
    {"Dusk", 18, 0.4f, 0.8f, 0.2f, 0.45f, true},
};

class TownPreset : public testing::TestWithParam<TurnOfDay> {};

TEST_P(TownPreset, LooksItsTime) {
  const TurnOfDay& c = GetParam();
  RegisterGameTypes();
  engine::World world;
  engine::Assets assets(engine::Assets::DefaultRoot());
  auto* light = world.CreateObject("Sun")->AddComponent<engine::Light>();
  auto* manager = engine::Instantiate(assets.GetTemplate("DayNight"))->GetComponent<DayNightManager>();
  ASSERT_NE(manager, nullptr);
  // The light is not part of the template here, so it is handed over after the copy is made and
  // before the first step. The hour and the zero speed replace the template's own values for the
  // same step.
  manager->directionalLight = light;
  manager->timeOfDay = c.hour;
  manager->speed = 0;
  world.Step(kFrame);

  const engine::RenderSettings& lighting = world.Get<engine::RenderSettings>();
  EXPECT_GE(Luminance(light->color()), c.sunMin);
  EXPECT_LE(Luminance(light->color()), c.sunMax);
  EXPECT_GE(Luminance(lighting.ambientLight), c.ambientMin);
  EXPECT_LE(Luminance(lighting.ambientLight), c.ambientMax);
  // Comparing with the flag tests both ways: a warm turn needs more red than blue, and a cool one
  // fails if red is the greater.
  EXPECT_EQ(lighting.fogColor.r > lighting.fogColor.b, c.warmFog);
  if (c.warmFog) {
    const Color s = light->color();
    EXPECT_TRUE(s.r > s.g && s.g > s.b) << "an orange sun";
  }
}

INSTANTIATE_TEST_SUITE_P(DayNight, TownPreset, testing::ValuesIn(kTurns),
                         [](const auto& p) { return std::string(p.param.name); });

struct BadGradient {
  friend void PrintTo(const BadGradient& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // Pasted unquoted into the JSON as the field's value, so a string case has to bring its own
  // quotation marks.
  const char* value;
  const char* message;
};

// Keys are counted from 0 in the messages: in TimesGoingBack the time 0.2 follows 0.5, so key 1 is
// blamed. Each message is only a fragment, which leaves the rest of the wording free.
const BadGradient kBadGradients[] = {
    {"NotAList", R"("#FFFFFF")", "expected an array"},
    {"NoKeys", "[]", "at least one key"},
    {"KeyNotAPair", "[[0.5]]", "key 0: expected [time"},
    {"TimeOutsideTheDay", R"([[1.5, "#FFFFFF"]])", "key 0: time 1.5"},
    {"TimesGoingBack", R"([[0.5, "#FFFFFF"], [0.2, "#000000"]])", "key 1: times must not decrease"},
    {"NotAColour", R"([[0, "white"]])", "'white' is not"},
};

class PresetData : public testing::TestWithParam<BadGradient> {};

TEST_P(PresetData, RefusesABadGradientNamingFileObjectAndField) {
  const BadGradient& c = GetParam();
  RegisterGameTypes();
  testsupport::TempFolder root;
  std::filesystem::create_directories(root / "templates");
  std::ofstream(root / "templates/Preset.json")
      << R"({"name": "Preset", "components": [{"type": "LightingPreset", "AmbientColor": )" << c.value << "}]}";
  engine::Assets assets(root.path());
  try {
    assets.GetTemplate("Preset");
    FAIL() << "no error";
  } catch (const engine::SceneDataError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Preset.json"), std::string::npos) << what;
    EXPECT_NE(what.find("object 'Preset'"), std::string::npos) << what;
    EXPECT_NE(what.find("field 'LightingPreset.AmbientColor'"), std::string::npos) << what;
    EXPECT_NE(what.find(c.message), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(DayNight, PresetData, testing::ValuesIn(kBadGradients),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
