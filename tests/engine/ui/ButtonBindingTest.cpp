/*
 * Checks that an onClick entry in scene or template JSON becomes a live call to a component's
 * public method. A test writes JSON into a temporary folder and loads it through Assets, then taps
 * the button and reads the count that Counter keeps. Tapping tests go through WriteScene,
 * LoadSceneFile and Adopt in that order, while the template test instantiates copies instead. The
 * refusal test stops at the load and looks at the error text.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "support/Process.h"

namespace {

// Counts the calls of its public operation.
class Counter final : public engine::Component {
 public:
  template <class M>
  static void DeclareMethods(M& m) {
    // The string is what a binding's "method" has to match; a name not declared here, such as
    // "Subtract", makes the load fail.
    m("Add", &Counter::Add);
  }
  void Add() { ++count; }
  int count = 0;
};

class ButtonBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scene files name component types as text, so the types have to be registered before a test
    // loads one.
    engine::RegisterUiTypes();
    engine::TypeRegistry::Instance().Register<Counter>("Counter");
  }

  // A canvas with a button at the centre, its onClick as given, and a "Manager" with a Counter.
  std::string WriteScene(const std::string& onClick) {
    const std::string path = folder / "Hud.scene.json";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before its path is returned. Opening truncates, which lets a test write the same path
    // repeatedly.
    std::ofstream(path) << R"({"objects": [
      {"name": "Manager", "components": [{"type": "Counter"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "OK", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image"},
                                      {"type": "Button", "onClick": )" +
                               onClick + R"(}]}]}]})";
    return path;
  }

  // The built scene, live in ui's world.
  void Adopt(uitest::UiWorld& ui, engine::BuiltObjects built) {
    // Copied first, because the next line moves out of built and the roots are still needed to
    // wake the objects once the world owns them.
    const auto roots = built.roots;
    ui.world.Adopt(std::move(built.objects), false);
    ui.world.Wake(roots);
  }

  // Declared before assets, whose initializer reads folder.path(): members are built in this order
  // and destroyed in reverse.
  testsupport::TempFolder folder;
  engine::Assets assets{folder.path()};
};

TEST_F(ButtonBinding, TapCallsTheBoundOperations) {
  uitest::UiWorld ui;
  // The same operation bound twice runs twice: one tap brings the count to 2, while the listener
  // added in code runs once.
  Adopt(ui, engine::LoadSceneFile(assets, WriteScene(R"([
      {"target": "Manager", "component": "Counter", "method": "Add"},
      {"target": "Manager", "component": "Counter", "method": "Add"}])")));
  auto* counter = ui.world.Find("Manager")->GetComponent<Counter>();
  auto* button = ui.world.Find("OK")->GetComponent<engine::Button>();
  int listened = 0;
  button->onClick.AddListener([&] { ++listened; });

  ASSERT_TRUE(ui.ui().TapElement("Canvas/OK"));
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(counter->count, 0) << "a tap lands when the finger lifts";
  ui.Step();
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(counter->count, 2);
  EXPECT_EQ(listened, 1);

  button->interactable = false;
  // The tap still finds its element and returns true; the count stays at 2 because the button
  // ignores it.
  ASSERT_TRUE(ui.ui().TapElement("Canvas/OK"));
  ui.Step();
  EXPECT_EQ(counter->count, 2) << "a control that is not interactable does nothing";
}

TEST_F(ButtonBinding, ReleasingAwayFromTheButtonIsNoTap) {
  uitest::UiWorld ui;
  Adopt(ui,
        engine::LoadSceneFile(assets, WriteScene(R"({"target": "Manager", "component": "Counter", "method": "Add"})")));
  auto* counter = ui.world.Find("Manager")->GetComponent<Counter>();
  // The 200 by 80 button centred on (960, 540) spans x 860 to 1060 and y 500 to 580. The first
  // press starts inside but lifts outside, so nothing runs; the second lifts one pixel away from
  // where it began and counts.
  ui.ui().PointerDown(engine::UiSystem::kMousePointer, {960, 540});
  ui.ui().PointerMove(engine::UiSystem::kMousePointer, {100, 100});
  ui.ui().PointerUp(engine::UiSystem::kMousePointer, {100, 100});
  EXPECT_EQ(counter->count, 0);
  ui.ui().PointerDown(engine::UiSystem::kMousePointer, {1000, 560});
  ui.ui().PointerUp(engine::UiSystem::kMousePointer, {1001, 561});
  EXPECT_EQ(counter->count, 1);
}

TEST_F(ButtonBinding, BadBindingsAreRefusedWithFileObjectAndField) {
  struct Case {
    const char* onClick;
    const char* reason;
  };
  // Each row spoils one part of a working binding. In the last one the first entry is good, yet
  // the 7 after it gets the list refused.
  const Case cases[] = {
      {R"({"target": "Nowhere", "component": "Counter", "method": "Add"})", "reference to 'Nowhere'"},
      {R"({"target": "Manager", "component": "NoSuchType", "method": "Add"})", "unknown component type 'NoSuchType'"},
      {R"({"target": "Manager", "component": "Counter", "method": "Subtract"})",
       "Counter has no public operation 'Subtract'"},
      {R"({"target": "Canvas", "component": "Counter", "method": "Add"})", "object 'Canvas' has no Counter"},
      {R"({"target": "Manager", "component": "Counter"})", "a binding needs \"method\""},
      {R"({"target": "Manager", "component": "Counter", "method": "Add", "when": 1})", "unknown key 'when'"},
      {R"([{"target": "Manager", "component": "Counter", "method": "Add"}, 7])", "expected {"},
  };
  for (const Case& c : cases) {
    const std::string path = WriteScene(c.onClick);
    try {
      engine::LoadSceneFile(assets, path);
      // Non-fatal, so the rows after a wrongly accepted one still run.
      ADD_FAILURE() << "accepted " << c.onClick;
    } catch (const engine::SceneDataError& e) {
      const std::string message = e.what();
      for (const std::string& part :
           {path, std::string("object 'Canvas/OK'"), std::string("field 'Button.onClick'"), std::string(c.reason)})
        EXPECT_NE(message.find(part), std::string::npos) << "'" << part << "' missing from: " << message;
    }
  }
}

TEST_F(ButtonBinding, TemplateCopiesCallTheirOwnComponents) {
  std::filesystem::create_directories(folder / "templates");
  std::ofstream(folder / "templates/Dialog.json") << R"({"name": "Dialog",
      "components": [{"type": "Canvas"}, {"type": "Counter"}], "children": [
        {"name": "OK", "components": [{"type": "Image"},
          {"type": "Button", "onClick": {"target": "Dialog", "component": "Counter", "method": "Add"}}]}]})";
  uitest::UiWorld ui;
  const engine::Template& dialog = assets.GetTemplate("Dialog");
  engine::GameObject* first = engine::Instantiate(dialog);
  engine::GameObject* second = engine::Instantiate(dialog);
  // Calls the button directly, without a pointer. The binding names the template's root, and must
  // have been redirected to the copy's own root: the second copy and the template itself stay at
  // 0.
  first->transform().GetChild(0)->gameObject().GetComponent<engine::Button>()->OnTap();
  EXPECT_EQ(first->GetComponent<Counter>()->count, 1);
  EXPECT_EQ(second->GetComponent<Counter>()->count, 0);
  EXPECT_EQ(dialog.root().GetComponent<Counter>()->count, 0);
}

}  // namespace
