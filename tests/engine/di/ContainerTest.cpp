/*
 * Checks the dependency container alone and then as part of scene loading. Constructors,
 * injection, waking and disposal write to one journal, and the tests compare it with the exact
 * order expected. Scene tests write JSON into a temporary folder, register the component types
 * named there, and load the scene through a SceneManager. A load binds the scene's services first,
 * then runs installers, injects the remaining objects and finally wakes the active ones. The
 * scene's container has the app's as parent, so clients in a scene reach services bound in either.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/di/SceneService.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "support/Process.h"

namespace {

std::vector<std::string>& Journal() {
  // One list for the whole process, so a test has to clear it before the part it wants to check.
  static std::vector<std::string> journal;
  return journal;
}

struct Service : engine::IDisposable {
  // The default name tells a Service built without arguments apart from the one the tests call
  // "app".
  explicit Service(std::string n = "service") : name(std::move(n)) { Journal().push_back("construct " + name); }
  void Dispose() override { Journal().push_back("dispose " + name); }
  std::string name;
};

struct OtherService : engine::IDisposable {
  OtherService() { Journal().push_back("construct other"); }
  void Dispose() override { Journal().push_back("dispose other"); }
};

struct Client : engine::Component {
  Service* service = nullptr;
  void Construct(Service& s) {
    service = &s;
    Journal().push_back("construct client on " + name());
  }
  // Resolve throws if no Service is bound, so the journal entry in Construct proves that one was
  // found.
  void InjectDependencies(engine::Container& c) override { Construct(c.Resolve<Service>()); }
  void Awake() override { Journal().push_back("awake " + name()); }
};

// The scene's one board: reached by clients of the scene and of copies made by installers.
struct Board : engine::SceneService<Board> {};

struct BoardReader : engine::Component {
  void InjectDependencies(engine::Container& c) override {
    // The result is not needed: an unbound Board would throw here and the line below would not be
    // written.
    c.Resolve<Board>();
    Journal().push_back("board for " + name());
  }
};

struct SceneInstaller : engine::Installer {
  // Filled from the scene's JSON through DeclareFields, and dereferenced during the install, so
  // the scene has to name a template.
  const engine::Template* spawn = nullptr;
  void InstallBindings(engine::Container& c) override {
    Journal().push_back("install");
    c.BindInterfacesAndSelfTo<OtherService>();
    // The copy is injected on the spot from this container, before the scene's own objects get
    // their turn.
    engine::InstantiateInjected(c, *spawn);
  }
  template <class F>
  static void DeclareFields(F& f) {
    // Ties the JSON key to the member, which lets the loader fill it in.
    f("spawn", &SceneInstaller::spawn);
  }
};

TEST(Container, EagerBindingsResolveThroughParentsAndDisposeInReverse) {
  Journal().clear();
  {
    // The inner block destroys both containers before the last check, so anything their
    // destructors disposed a second time would show in the journal.
    engine::Container app;
    Service& service = app.BindInterfacesAndSelfTo<Service>("app");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"construct app"})) << "built when bound, not when asked for";
    // Looks in its own bindings and then in the parent's; the parent has no way down.
    engine::Container scene(&app);
    scene.BindInterfacesAndSelfTo<OtherService>();
    EXPECT_EQ(&scene.Resolve<Service>(), &service);
    EXPECT_EQ(&app.Resolve<engine::IDisposable>(), &service) << "bound under its interfaces too";
    EXPECT_EQ(app.TryResolve<OtherService>(), nullptr) << "a parent does not see its children's bindings";
    EXPECT_THROW(scene.Resolve<Client>(), engine::ResolveError);
    // The second Service is built with its default name before the refusal, which explains
    // "construct service" in the final journal.
    EXPECT_THROW(app.BindInterfacesAndSelfTo<Service>(), engine::ResolveError);
    // The child goes first, as its services may use those of the parent.
    scene.Dispose();
    app.Dispose();
    // Repeating the call must add nothing: "dispose app" appears once.
    app.Dispose();
  }
  EXPECT_EQ(Journal(), (std::vector<std::string>{"construct app", "construct other", "construct service",
                                                 "dispose other", "dispose app"}))
      << "the refused second binding was built but never disposed";
}

// A scene of Board (and BoardReader) objects; the installer's copy reads the board too.
void WriteBoardScene(const std::filesystem::path& root, int boards) {
  std::filesystem::create_directories(root / "scenes");
  std::filesystem::create_directories(root / "templates");
  std::ofstream(root / "templates/Reader.json") << R"({"name": "Copy", "components": [{"type": "BoardReader"}]})";
  // The boards are added after the installer and the reader, so binding them before the installer
  // runs cannot come from their order in the file.
  std::string objects =
      R"({"name": "Installer", "components": [{"type": "SceneInstaller", "spawn": {"template": "Reader"}}]},
      {"name": "Reader", "components": [{"type": "BoardReader"}]})";
  // Every added object brings its own leading comma, which keeps the list valid JSON for any
  // number of boards, including none.
  for (int i = 0; i < boards; ++i)
    objects += R"(, {"name": "Board)" + std::to_string(i) + R"(", "active": false, "components": [{"type": "Board"}]})";
  std::ofstream(root / "scenes/S.scene.json") << R"({"objects": [)" + objects + "]}";
}

TEST(Container, SceneServicesAreBoundBeforeInstallersRun) {
  engine::TypeRegistry::Instance().Register<Board>("Board");
  engine::TypeRegistry::Instance().Register<BoardReader>("BoardReader");
  engine::TypeRegistry::Instance().Register<SceneInstaller>("SceneInstaller");
  // One board is the normal case, two must be refused; both use the same scene writer.
  for (const int boards : {1, 2}) {
    SCOPED_TRACE(std::to_string(boards) + " boards");
    const testsupport::TempFolder folder;
    WriteBoardScene(folder.path(), boards);
    Journal().clear();
    engine::Assets assets(folder.path());
    engine::World world;
    engine::Container app;
    // Declared last because it refers to the world, the assets and the app container, and so is
    // destroyed before them.
    engine::SceneManager scenes(world, assets, app, {"S"});
    if (boards == 2) {
      // A try block instead of EXPECT_THROW, because the text of the error is tested as well.
      try {
        scenes.LoadSceneNow("S");
        ADD_FAILURE() << "a second board was bound";
      } catch (const engine::SceneDataError& e) {
        const std::string message = e.what();
        // The message has to lead to the culprit: the scene file and the second board, not the
        // first.
        EXPECT_NE(message.find("S.scene.json: object 'Board1': "), std::string::npos) << message;
        EXPECT_NE(message.find("Board is bound twice"), std::string::npos) << message;
      }
      // The load failed, so there is no journal of a full load to compare.
      continue;
    }
    scenes.LoadSceneNow("S");
    // "board for Copy" comes from inside the installer, so the board was bound by then. The
    // scene's own reader follows once the installer is done.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"install", "construct other", "board for Copy", "board for Reader"}))
        << "an inactive board is bound all the same";
  }
}

TEST(Container, CopiesMadeWhileASceneRunsAreInjectedFromItsContainer) {
  engine::TypeRegistry::Instance().Register<Board>("Board");
  engine::TypeRegistry::Instance().Register<BoardReader>("BoardReader");
  engine::TypeRegistry::Instance().Register<SceneInstaller>("SceneInstaller");
  const testsupport::TempFolder folder;
  WriteBoardScene(folder.path(), 1);
  engine::Assets assets(folder.path());
  engine::World world;
  engine::Container app;
  engine::SceneManager scenes(world, assets, app, {"S"});
  scenes.LoadSceneNow("S");
  const engine::Template& reader = assets.GetTemplate("Reader");
  // Drops the entries of the load, which already made one copy of this template.
  Journal().clear();
  // No container is passed: the copy gets its dependencies from that of the running scene.
  engine::Instantiate(reader);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"board for Copy"}));
  scenes.UnloadActiveScene();
  Journal().clear();
  // Making a copy without a scene is allowed. It simply stays without injection, where a resolve
  // would have thrown for the missing Board.
  engine::Instantiate(reader);
  EXPECT_EQ(Journal(), (std::vector<std::string>{})) << "no scene, no container to inject from";
}

TEST(Container, SceneLoadRunsInstallersThenInjectsThenWakes) {
  engine::TypeRegistry::Instance().Register<Client>("Client");
  engine::TypeRegistry::Instance().Register<SceneInstaller>("SceneInstaller");
  const testsupport::TempFolder folder;
  const std::filesystem::path root = folder.path();
  std::filesystem::create_directories(root / "scenes");
  std::filesystem::create_directories(root / "templates");
  std::ofstream(root / "templates/Spawned.json") << R"({"name": "Spawned", "components": [{"type": "Client"}]})";
  std::ofstream(root / "scenes/S.scene.json") << R"({"objects": [
      {"name": "A", "components": [{"type": "Client"}]},
      {"name": "Installer", "components": [{"type": "SceneInstaller", "spawn": {"template": "Spawned"}}]},
      {"name": "B", "active": false, "components": [{"type": "Client"}]}]})";

  // Cleared before the app container is filled, since "construct app" is part of the expected
  // journal.
  Journal().clear();
  engine::Assets assets(root.string());
  engine::World world;
  engine::Container app;
  // Bound in the app container, so the clients in the scene reach it through the parent.
  app.BindInterfacesAndSelfTo<Service>("app");
  engine::SceneManager scenes(world, assets, app, {"S"});
  scenes.LoadSceneNow("S");
  // Spawned is injected first because the installer creates it. Waking waits until A and B are
  // injected too, and then takes A before Spawned.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"construct app", "install", "construct other", "construct client on Spawned",
                                      "construct client on A", "construct client on B", "awake A", "awake Spawned"}))
      << "inactive objects are injected but do not wake";

  Journal().clear();
  scenes.UnloadActiveScene();
  // The app's Service is not disposed: it belongs to the outer container and outlives the scene.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"dispose other"})) << "the scene container goes with its scene";
}

}  // namespace
