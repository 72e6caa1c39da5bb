// The towncat executable on damaged copies of the game's own data: each stops with the
// one-line scene-data error and status 2, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/serialization/Formatter.h"
#include "game/save/UserDataCodec.h"
#include "scenarios/GameRun.h"
#include "support/FileBytes.h"
#include "support/Process.h"

namespace {

using testsupport::RunProcess;
using testsupport::TempFolder;

// One way to damage the data and what the error must say about it. The text members are plain
// pointers, so whatever they point to has to outlive the cases.
struct Damage {
  const char* name;
  const char* file;       // under the asset folder
  const char* component;  // whose field is changed; nullptr: the whole file is replaced
  const char* field;
  const char* value;  // JSON text for the field (or the file); nullptr: the field is left out
  // Each entry is looked for separately in the last line of output, so their order here does not
  // matter.
  std::vector<std::string> mentions;
  // With -1 the field is changed as a whole. With 2, for example, only the third entry is replaced
  // and its neighbours stay valid, so the error has to name that very index.
  int entry = -1;  // of a list field: only this entry is set to the value
};
// Makes failure messages show the case's name instead of the bytes of the struct.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

// Sets (or removes) the field of the first component of the type, anywhere in the file.
bool EditField(nlohmann::json& node, const Damage& damage) {
  // The search is depth first. Arrays keep their file order, but this json type sorts the keys of
  // an object, so "first" among an object's members means first by key. The default "" lets
  // objects without a type pass as no match.
  if (node.is_object() && node.value("type", "") == damage.component) {
    // The new value goes in as a marker string, because some values, such as 1e400, cannot be held
    // in a parsed tree. The list branch uses at(), which throws when the field or the entry is
    // absent, so a case must name an entry that the game's data really has.
    if (damage.entry >= 0)
      node.at(damage.field).at(static_cast<std::size_t>(damage.entry)) = "@value@";
    else if (damage.value)
      node[damage.field] = "@value@";
    else
      node.erase(damage.field);
    // Stopping at the first match leaves at most one marker in the tree, and the test replaces
    // just one.
    return true;
  }
  // Only arrays and objects have children to search. Strings, numbers and null end the descent
  // here.
  if (node.is_structured())
    for (auto& child : node)
      if (EditField(child, damage)) return true;
  // Reaching this means no component of that type lies below this node. At the root the test turns
  // it into a failure, so a renamed component cannot pass as an undamaged file.
  return false;
}

// 400 sevens come to about 7.8e399, while a double ends near 1.8e308. It is a named constant
// because the case that uses it keeps only the pointer from c_str().
const std::string kFourHundredDigits(400, '7');

class DamagedGameData : public testing::TestWithParam<Damage> {};

// Damages one file in a private copy of the assets, runs the real executable on that copy, then
// checks the exit status and the last line it printed.
TEST_P(DamagedGameData, StopsWithOneLineAndStatusTwo) {
  const Damage& damage = GetParam();
  TempFolder assets;
  // The whole tree is copied because the game needs the other files intact: the error must come
  // from the one file that is changed.
  std::filesystem::copy(TOWNCAT_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  const std::string path = assets / damage.file;
  // This is the complete new content when a case names no component. Otherwise it is overwritten
  // below with the edited JSON.
  std::string text = damage.value ? damage.value : "";
  if (damage.component) {
    auto json = nlohmann::json::parse(testsupport::ReadFileText(path));
    // Stops the case here if nothing was changed, since the run would then be on healthy data and
    // say nothing about the damage.
    ASSERT_TRUE(EditField(json, damage)) << "no " << damage.component << " in " << damage.file;
    text = json.dump(1);
    // Swaps the marker together with its quotes, 7 characters plus 2, for the raw text.
    // `"cellSize": "@value@"` becomes `"cellSize": 1e400`, which a tree could not have written. A
    // removed field leaves no marker, so the step is skipped for it.
    if (damage.value) text.replace(text.find("\"@value@\""), 9, damage.value);
  }
  // The temporary stream closes at the end of this statement, so the file is fully written before
  // the game reads it.
  std::ofstream(path, std::ios::trunc) << text;

  // A fresh folder for the save, so that no existing player data takes part in the run.
  TempFolder data;
  // One second of headless play bounds the run if the damage goes unnoticed. The game then ends by
  // itself and the status check below reports it.
  auto run =
      RunProcess(TOWNCAT_EXE, {"--headless", "--seconds", "1", "--data-dir", data.path(), "--assets", assets.path()});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  // Log lines may come before the error, so only the last line is judged. Trailing newlines go
  // first, or that line would be empty.
  std::string last = run.output;
  while (!last.empty() && last.back() == '\n') last.pop_back();
  // With a single line there is no newline to find, and npos + 1 wraps round to 0, so the whole
  // text is kept.
  last = last.substr(last.find_last_of('\n') + 1);
  // A search from the right that may start no later than position 0 finds the prefix only at the
  // very beginning, so 0 means the line starts with it.
  EXPECT_EQ(last.rfind("towncat: bad scene data: ", 0), 0u) << run.output;
  for (const auto& part : damage.mentions) EXPECT_NE(last.find(part), std::string::npos) << run.output;
}

// A missing reference is tried both as an explicit null and as an absent field. Rows that quote a
// range, such as "must be from 0 to 100", repeat the game's own limit and have to change with it.
// The file damaged is not always the file named: a project context without its installer is
// reported at the Bootstrap object of the scene. Entry numbers such as quests[2] rely on the
// game's lists being at least that long.
INSTANTIATE_TEST_SUITE_P(
    GameData, DamagedGameData,
    testing::Values(
        // References the components cannot work without.
        Damage{"PlayerNeeds",
               "templates/Player.json",
               "Player",
               "needs",
               "null",
               {"Player.json", "object 'Player'", "field 'Player.needs'", "required"}},
        Damage{"HudMoneyText",
               "templates/Hud.json",
               "UIManager",
               "moneyText",
               nullptr,
               {"Hud.json", "field 'UIManager.moneyText'", "required"}},
        Damage{"HudQuestDescription",
               "templates/Hud.json",
               "UIManager",
               "questDescription",
               "null",
               {"Hud.json", "field 'UIManager.questDescription'"}},
        Damage{"HudFoodBar", "templates/Hud.json", "UIManager", "foodBar", "null", {"field 'UIManager.foodBar'"}},
        Damage{"HudWaterBar", "templates/Hud.json", "UIManager", "waterBar", nullptr, {"field 'UIManager.waterBar'"}},
        Damage{"HudSleepBar", "templates/Hud.json", "UIManager", "sleepBar", "null", {"field 'UIManager.sleepBar'"}},
        Damage{"HudTaskDescription",
               "templates/Hud.json",
               "UIManager",
               "taskDescription",
               "null",
               {"field 'UIManager.taskDescription'"}},
        Damage{"CameraLookAt",
               "scenes/Game.scene.json",
               "PlayerCamera",
               "cameraLookingAtObject",
               nullptr,
               {"Game.scene.json", "field 'PlayerCamera.cameraLookingAtObject'"}},
        Damage{"AttackButtonImage",
               "templates/TouchControls.json",
               "AttackButton",
               "_img",
               "null",
               {"TouchControls.json", "field 'AttackButton._img'"}},
        // References the code uses unchecked, list entries among them.
        Damage{"QuestListEntry",
               "scenes/Game.scene.json",
               "QuestManager",
               "quests",
               "null",
               {"Game.scene.json", "field 'QuestManager.quests[2]'", "required"},
               2},
        Damage{"RoofDestinationEntry",
               "scenes/Game.scene.json",
               "CarRoofQuest",
               "destinationPoints",
               "null",
               {"Game.scene.json", "field 'CarRoofQuest.destinationPoints[0]'", "required"},
               0},
        Damage{"FrontWheelEntry",
               "templates/Town/Car_Sedan.json",
               "TrafficAI",
               "frontWheels",
               "null",
               {"Car_Sedan.json", "field 'TrafficAI.frontWheels[1]'", "required"},
               1},
        Damage{"WalkDestination",
               "scenes/Game.scene.json",
               "DestinationQuest",
               "destination",
               "null",
               {"Game.scene.json", "field 'DestinationQuest.destination'", "required"}},
        Damage{"CatRaycastPoint",
               "templates/Cat.json",
               "CatController",
               "raycastPoint",
               nullptr,
               {"Cat.json", "field 'CatController.raycastPoint'", "required"}},
        Damage{
            "HudDeathPanel", "templates/Hud.json", "UIManager", "deathPanel", "null", {"field 'UIManager.deathPanel'"}},
        Damage{"HudDeathReason",
               "templates/Hud.json",
               "UIManager",
               "deathReason",
               "null",
               {"field 'UIManager.deathReason'"}},
        Damage{"HudCompletePanel",
               "templates/Hud.json",
               "UIManager",
               "completePanel",
               "null",
               {"field 'UIManager.completePanel'"}},
        Damage{"HudQuestRewardText",
               "templates/Hud.json",
               "UIManager",
               "questRewardText",
               "null",
               {"field 'UIManager.questRewardText'"}},
        Damage{"HudMoneyParticle",
               "templates/Hud.json",
               "UIManager",
               "moneyParticle",
               "null",
               {"field 'UIManager.moneyParticle'"}},
        Damage{"HudFireworks", "templates/Hud.json", "UIManager", "fireworks", "null", {"field 'UIManager.fireworks'"}},
        Damage{"HudBlack", "templates/Hud.json", "UIManager", "black", "null", {"field 'UIManager.black'"}},
        Damage{"HudOk", "templates/Hud.json", "UIManager", "ok", "null", {"field 'UIManager.ok'"}},
        Damage{"DayNightPreset",
               "templates/DayNight.json",
               "DayNightManager",
               "Preset",
               "null",
               {"DayNight.json", "field 'DayNightManager.Preset'", "required"}},
        // Templates that lack what the code copying them counts on.
        Damage{"MiceThatAreCrates",
               "scenes/Game.scene.json",
               "MouseQuest",
               "mouseAITemplate",
               R"({"template": "Town/Crate"})",
               {"Game.scene.json", "field 'MouseQuest.mouseAITemplate'", "template 'Town/Crate' has no MouseAI"}},
        Damage{"PlayerThatIsACoin",
               "scenes/Game.scene.json",
               "PlayerInstaller",
               "_player",
               R"({"template": "Coin"})",
               {"Game.scene.json", "field 'PlayerInstaller._player'", "template 'Coin' has no Player"}},
        Damage{"CarThatIsABench",
               "scenes/Game.scene.json",
               "CarSpawner",
               "carTemplates",
               R"({"template": "Town/Bench"})",
               {"field 'CarSpawner.carTemplates[0]'", "has no CarNavigator"},
               0},
        // Numbers the physics, navigation and camera cannot work with.
        Damage{"CatAsHeavyAsAStar",
               "templates/Cat.json",
               "Rigidbody",
               "mass",
               "3e38",
               {"Cat.json", "field 'Rigidbody.mass'", "must be from 0.001 to 100000"}},
        Damage{"NegativeDrag", "templates/Cat.json", "Rigidbody", "drag", "-1", {"field 'Rigidbody.drag'"}},
        Damage{"CapsuleAcrossTheWorld",
               "templates/Cat.json",
               "CapsuleCollider",
               "height",
               "1e9",
               {"field 'CapsuleCollider.height'", "must be from 0 to 10000"}},
        Damage{"ColliderCentreFarAway",
               "templates/Cat.json",
               "CapsuleCollider",
               "center",
               "[0, 1e9, 0]",
               {"field 'CapsuleCollider.center'", "every number must be from -10000 to 10000"}},
        Damage{"BoxOfNegativeSize",
               "templates/Town/Crate.json",
               "BoxCollider",
               "size",
               "[1, -1, 1]",
               {"Crate.json", "field 'BoxCollider.size'"}},
        Damage{"WheelOfNoSize",
               "templates/Town/Car_Sedan.json",
               "WheelCollider",
               "radius",
               "0",
               {"field 'WheelCollider.radius'"}},
        Damage{"AgentFasterThanSound",
               "templates/Player.json",
               "NavMeshAgent",
               "speed",
               "1e9",
               {"field 'NavMeshAgent.speed'", "must be from 0 to 100"}},
        Damage{"CameraSeeingNothing",
               "scenes/Game.scene.json",
               "Camera",
               "fieldOfView",
               "0",
               {"field 'Camera.fieldOfView'", "must be from 1 to 179"}},
        Damage{"RigFarAway",
               "scenes/Game.scene.json",
               "FreeLookCamera",
               "topRig",
               "[1e9, 2]",
               {"field 'FreeLookCamera.topRig'"}},
        Damage{"CatLeapingToTheMoon",
               "templates/Cat.json",
               "CatController",
               "jumpForce",
               "1e9",
               {"field 'CatController.jumpForce'"}},
        // Numbers beyond a double, anywhere.
        Damage{"HugeNumberInTheScene",
               "scenes/Game.scene.json",
               "NavMeshSettings",
               "cellSize",
               "1e400",
               {"Game.scene.json", "number overflow"}},
        Damage{"HugeIntegerInATemplate",
               "templates/Player.json",
               "Player",
               "controller",
               kFourHundredDigits.c_str(),
               {"Player.json", "number overflow"}},
        Damage{"HugeNumberInTheProject",
               "project.json",
               nullptr,
               nullptr,
               R"({"scenes": ["Bootstrap"], "tags": [1e400]})",
               {"project.json", "number overflow"}},
        // Navigation build settings the builder cannot work with.
        Damage{"NegativeAgentRadius",
               "scenes/Game.scene.json",
               "NavMeshSettings",
               "agentRadius",
               "-5",
               {"Navigation'", "field 'NavMeshSettings.agentRadius'", "must be from 0 to 2"}},
        Damage{"HugeAgentRadius",
               "scenes/Game.scene.json",
               "NavMeshSettings",
               "agentRadius",
               "1e6",
               {"field 'NavMeshSettings.agentRadius'"}},
        // The project context without its services installer.
        Damage{"NoServicesInstaller",
               "templates/ProjectContext.json",
               nullptr,
               nullptr,
               R"({"name": "ProjectContext"})",
               {"Bootstrap.scene.json", "object 'Bootstrap'", "UserDataService"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Unlike the cases above, this damage sits in the save and must not stop the game: the run ends
// with status 0 and the bad byte is replaced in the report.
TEST(DamagedSave, ASkinNameThatIsNotUtf8IsReportedWithAReplacementCharacter) {
  TempFolder data;
  UserData record;
  // The byte FF occurs nowhere in valid UTF-8, so this name cannot go into JSON text as it is.
  record.UnlockedSkins = {"Tabby\xFF"};
  // The record passes through the game's own codec and formatter, so the file is a well-formed
  // save whose only oddity is the name.
  testsupport::WriteFileBytes(data / "Data.ws", engine::nrbf::Formatter().Serialize(UserDataCodec::ToGraph(record)));
  auto run = RunProcess(TOWNCAT_EXE,
                        {"--headless", "--seconds", "0.1", "--data-dir", data.path(), "--report", data / "r.json"});
  // Ends the test on failure, because the report read next may not have been written.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto report = scenario::ReadReport(data / "r.json");
  // EF BF BD is the UTF-8 form of the replacement character U+FFFD. The five good letters stay,
  // and the one bad byte becomes three, 8 bytes in all.
  EXPECT_EQ(report["record"]["UnlockedSkins"], nlohmann::json::array({"Tabby\xEF\xBF\xBD"}));
}

}  // namespace
