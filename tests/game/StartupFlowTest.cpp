// Start-up: the app-wide service, Bootstrap, and the scene containers built on each load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/save/UserDataService.h"
#include "game/world/ReloadScene.h"
#include "support/Process.h"

namespace {

// Stands in for a game-scene component that receives the saved-progress service.
struct Probe : engine::Component {
  // Static, because each load of the scene makes a new Probe: the lists outlive them all and keep
  // one entry per injection, in load order.
  static inline std::vector<UserDataService*> injected;
  static inline std::vector<int> moneySeenAtStart;
  UserDataService* service = nullptr;
  void Construct(UserDataService& s) {
    service = &s;
    injected.push_back(&s);
  }
  void InjectDependencies(engine::Container& c) override { Construct(c.Resolve<UserDataService>()); }
  // Reads through service without a check, so Construct must have run by the time the probe
  // starts.
  void Start() override { moneySeenAtStart.push_back(service->record.MoneyAmount); }
};

// Each test gets a small project of its own in a temporary folder, with two scenes and one context
// template, instead of the game's assets.
class StartupFlow : public testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    engine::TypeRegistry::Instance().Register<Probe>("Probe");
    // The lists are static and would otherwise still hold the entries of a test that ran earlier
    // in the same process.
    Probe::injected.clear();
    Probe::moneySeenAtStart.clear();
    // A record left by an earlier run would replace the defaults: the reload test below leaves 77
    // in it, where the first-run test expects 50. Removing a file that does not exist is no error.
    std::filesystem::remove(engine::DataFolder::Path() + "/Data.ws");
    const std::string& root = assets_.path();
    std::filesystem::create_directories(root + "/scenes");
    std::filesystem::create_directories(root + "/templates");
    std::ofstream(root + "/project.json") << R"({"scenes": ["Bootstrap", "Probe"], "context": "ProjectContext"})";
    std::ofstream(root + "/templates/ProjectContext.json")
        << R"({"name": "ProjectContext", "components": [{"type": "ServicesInstaller"}]})";
    // The scene named here must be one that project.json lists, since Bootstrap asks for it by
    // that name.
    std::ofstream(root + "/scenes/Bootstrap.scene.json")
        << R"({"objects": [{"name": "Bootstrap", "components": [{"type": "Bootstrap", "_sceneToLoad": "Probe"}]}]})";
    // ReloadScene sits beside the probe so that the reload test finds one in the loaded world.
    std::ofstream(root + "/scenes/Probe.scene.json")
        << R"({"objects": [{"name": "Probe", "components": [{"type": "Probe"}, {"type": "ReloadScene"}]}]})";
  }

  engine::RunOptions Options() const {
    engine::RunOptions options;
    options.headless = true;
    options.assetsDir = assets_.path();
    return options;
  }

  // A member of the fixture, so the folder outlives the Application that each test keeps on its
  // stack.
  testsupport::TempFolder assets_;
};

TEST_F(StartupFlow, FirstRunLoadsTheGameSceneWithTheDefaultRecord) {
  engine::Application app(Options());
  app.Start();
  EXPECT_EQ(app.scenes().activeSceneName(), "Bootstrap");
  app.Frame();  // Bootstrap starts, loads the record and asks for the next scene
  EXPECT_EQ(app.scenes().activeSceneName(), "Probe");
  // The scene has only just become active, so the probe gets a further frame in which to start.
  app.Frame();
  ASSERT_EQ(Probe::moneySeenAtStart, (std::vector<int>{50}));
  auto& service = app.appContainer().Resolve<UserDataService>();
  EXPECT_EQ(service.record.CurrentFoodAmount, 100);
}

TEST_F(StartupFlow, EveryLoadGetsTheServiceBootstrapInitialised) {
  engine::Application app(Options());
  app.Start();
  app.Frame();
  app.Frame();
  auto& service = app.appContainer().Resolve<UserDataService>();
  service.record.MoneyAmount = 77;  // a change made in one scene ...

  // As a button bound in scene data calls it.
  const engine::MethodDesc* reload =
      engine::TypeRegistry::Instance().Find("ReloadScene")->FindMethod("ReloadCurrentScene");
  ASSERT_NE(reload, nullptr) << "offered to scene data";
  reload->invoke(*app.world().FindObjectOfType<ReloadScene>());
  // Two frames, as after start-up, leave room for the load just asked for and for the new probe's
  // Start.
  app.Frame();
  app.Frame();
  ASSERT_EQ(Probe::injected.size(), 2u) << "reloading builds the scene container again";
  EXPECT_EQ(Probe::injected[0], &service);
  EXPECT_EQ(Probe::injected[1], &service);
  EXPECT_EQ(Probe::moneySeenAtStart, (std::vector<int>{50, 77})) << "... is seen in the next";

  // Must come before the record is read back, since the changed amount reaches the file only when
  // the container is disposed.
  app.Shutdown();
  // A separate service, made outside any container, can know the 77 only from the file.
  UserDataService reread;
  reread.Initialize([] {});
  EXPECT_EQ(reread.record.MoneyAmount, 77) << "disposing the app-wide container saved the record";
}

}  // namespace
