/*
 * Checks declared dependencies: a component lists the members it wants filled and a hook to run
 * afterwards, and a container fills them by type, falling back on its parent for what it does not
 * bind itself. Shopper and Regular write what happens to them into one shared log, which each test
 * clears just before the injection it looks at and then compares entry by entry. Injection is
 * driven directly through Inject, and once through a scene load, where it must come before the
 * component wakes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "support/Process.h"

namespace {

struct Purse {};
struct Clock {};
// A component bound as a service, reached through Ptr so that its going is noticed.
struct Stockroom : engine::Component {};

// The static lives as long as the process, so entries of one test are still there in the next
// until somebody clears them. It is returned by reference so that callers can clear the log
// itself.
std::vector<std::string>& ShopperLog() {
  static std::vector<std::string> seen;
  return seen;
}

class Shopper : public engine::Component {
 public:
  static void DeclareDependencies(engine::DependencyList& d);  // out of line, as the game's are
  void Awake() override { ShopperLog().push_back("awake " + name()); }

  Purse* purse_ = nullptr;
  engine::Ptr<Stockroom> stockroom_;
  inline static Clock stale;
  Clock* clock_ = &stale;  // not null, so that an empty optional is seen to be set

 private:
  // Records which members are set at the moment the hook runs, not at the end of the test. With
  // purse and stockroom bound but no clock it writes "ready purse stockroom -".
  void Ready() {
    ShopperLog().push_back(std::string("ready ") + (purse_ ? "purse" : "-") + (stockroom_ ? " stockroom" : " -") +
                           (clock_ ? " clock" : " -"));
  }
};

void Shopper::DeclareDependencies(engine::DependencyList& d) {
  // The plain calls declare required members, which make injection throw when nothing is bound;
  // the one given to Optional is set to null instead.
  d (&Shopper::purse_)(&Shopper::stockroom_).Optional(&Shopper::clock_);
  d.AfterInjection(&Shopper::Ready);
}

// Inherits its base's declaration and adds the container-taking hook after it.
struct Regular : Shopper {
  void InjectDependencies(engine::Container&) override { ShopperLog().push_back("inject " + name()); }
};

// Member order matters here: stockroom's initialiser uses world, and scene is given the address of
// app, so each must come after what it uses. The purse is bound in the parent and the stockroom in
// the child, so one Inject on scene has to search both. The clock stays unbound for each test to
// decide.
struct BoundShop {
  Purse purse;
  Clock clock;
  engine::World world;
  Stockroom* stockroom = world.CreateObject("Stockroom")->AddComponent<Stockroom>();
  engine::Container app;
  engine::Container scene{&app};
  BoundShop() {
    app.BindInstance(purse);
    scene.BindInstance(*stockroom);
  }
};

TEST(DeclaredDependencies, AreFilledFromTheContainerAndItsParentsBeforeTheHook) {
  BoundShop bound;
  bound.scene.BindInstance(bound.clock);
  auto* shopper = bound.world.CreateObject("Shop")->AddComponent<Regular>();
  ShopperLog().clear();  // a live world wakes it at once; a scene load injects first (below)
  bound.scene.Inject(*shopper);
  EXPECT_EQ(shopper->purse_, &bound.purse) << "bound in the parent";
  EXPECT_EQ(shopper->stockroom_.get(), bound.stockroom);
  EXPECT_EQ(shopper->clock_, &bound.clock);
  EXPECT_EQ(ShopperLog(), (std::vector<std::string>{"ready purse stockroom clock", "inject Shop"}))
      << "the hook sees every member filled, and InjectDependencies comes after it";
}

TEST(DeclaredDependencies, AnOptionalOneNothingBindsIsLeftEmpty) {
  BoundShop bound;
  auto* shopper = bound.world.CreateObject("Shop")->AddComponent<Shopper>();
  ShopperLog().clear();
  bound.scene.Inject(*shopper);
  EXPECT_EQ(shopper->clock_, nullptr);
  EXPECT_EQ(ShopperLog(), (std::vector<std::string>{"ready purse stockroom -"}));
}

TEST(DeclaredDependencies, ARequiredOneNothingBindsNamesTheObjectAndTheType) {
  engine::World world;
  engine::Container lonely;
  engine::GameObject* parent = world.CreateObject("Street");
  // The shopper hangs on a child of the object given to Inject, so the error has to arise below
  // the starting object and still give the whole path, "Street/Shop".
  world.CreateObject("Shop", &parent->transform())->AddComponent<Shopper>();
  ShopperLog().clear();
  try {
    lonely.Inject(*parent);
    ADD_FAILURE() << "nothing binds a purse";
  } catch (const engine::ResolveError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("object 'Street/Shop': "), std::string::npos) << message;
    EXPECT_NE(message.find("Shopper: nothing is bound as "), std::string::npos) << message;
    // Only the bare word is looked for, which leaves the rest of the printed type name free.
    EXPECT_NE(message.find("Purse"), std::string::npos) << message;
  }
  EXPECT_TRUE(ShopperLog().empty()) << "the hook does not run on a half-filled component";
}

void WriteShopScene(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "scenes");
  std::filesystem::create_directories(root / "templates");
  std::ofstream(root / "scenes/S.scene.json") << R"({"objects": [
      {"name": "Shop", "components": [{"type": "Shopper"}]}]})";
}

TEST(DeclaredDependencies, ASceneLoadFillsRegisteredTypesAndRefusesAMissingService) {
  // Lets the loader turn the "Shopper" written in the scene file into the C++ type. The registry
  // is reached through a single instance, not through the world made in each pass.
  engine::TypeRegistry::Instance().Register<Shopper>("Shopper");
  const testsupport::TempFolder folder;
  WriteShopScene(folder.path());
  for (const bool purseBound : {true, false}) {
    SCOPED_TRACE(purseBound ? "purse bound" : "no purse");
    engine::Assets assets(folder.path());
    engine::World world;
    engine::Container app;
    Purse purse;
    if (purseBound) app.BindInstance(purse);
    engine::GameObject* kept = world.CreateObject("Stockroom");
    world.DontDestroyOnLoad(kept);  // the load clears the world's other objects
    // Bound in both passes, so the purse is the only required service that can be missing.
    app.BindInstance(*kept->AddComponent<Stockroom>());
    engine::SceneManager scenes(world, assets, app, {"S"});
    ShopperLog().clear();
    if (!purseBound) {
      try {
        scenes.LoadSceneNow("S");
        ADD_FAILURE() << "the scene loaded without a purse";
      } catch (const engine::SceneDataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("S.scene.json: object 'Shop': "), std::string::npos) << message;
        // The load adds the object's name to the message; if the resolve error had brought its
        // own, the text would read "object 'Shop': Shopper: object ...".
        EXPECT_EQ(message.find("object 'Shop': Shopper: object"), std::string::npos) << "named once: " << message;
        EXPECT_NE(message.find("nothing is bound as "), std::string::npos) << message;
      }
      continue;
    }
    scenes.LoadSceneNow("S");
    EXPECT_EQ(ShopperLog(), (std::vector<std::string>{"ready purse stockroom -", "awake Shop"}))
        << "injected before it wakes";
  }
}

}  // namespace
