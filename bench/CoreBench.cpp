// Frame loop and template copies.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"

namespace {

struct Ticker : engine::Component {
  int updates = 0;
  int steps = 0;
  void Update() override { ++updates; }
};

// The loop has no exit, so every object still has a waiting task in each timed frame.
engine::Task EveryFrame(Ticker* t) {
  while (true) {
    ++t->steps;
    co_await engine::NextFrame();
  }
}

// 10,000 objects, each with an Update and a task that waits a frame.
void BM_FrameOf10000Objects(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) {
    auto* t = world.CreateObject("T" + std::to_string(i))->AddComponent<Ticker>();
    t->StartCoroutine(EveryFrame(t));
  }
  // One untimed step first, so that the work of the first frame, such as starting the new
  // components, stays out of the measured ones.
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  // Each iteration steps all 10,000 objects, so the reported rate is objects per second.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

struct Part : engine::Component {
  float size = 1;
  engine::Ptr<engine::GameObject> link;
  template <class F>
  static void DeclareFields(F& f) {
    f("size", &Part::size)("link", &Part::link);
  }
};

// A template of 20 objects, each with a component whose reference points into the tree.
void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
  engine::TypeRegistry::Instance().Register<Part>("BenchPart");
  std::vector<std::unique_ptr<engine::GameObject>> objects;
  for (int i = 0; i < 20; ++i) {
    objects.push_back(std::make_unique<engine::GameObject>("Part" + std::to_string(i)));
    auto* part = objects.back()->AddComponent(engine::TypeRegistry::Instance().Find("BenchPart")->create());
    // Every part links to the first object, the root, so a copy has references inside the tree to
    // deal with. The cast relies on "BenchPart" having been registered for Part.
    static_cast<Part*>(part)->link = objects.front().get();
    // The parent index i / 2 is smaller than i, so the parent already exists: 1 hangs under 0, 2
    // and 3 under 1, 19 under 9.
    if (i > 0) objects.back()->transform().SetParent(&objects[static_cast<std::size_t>(i / 2)]->transform());
  }
  engine::Template original("Bench", std::move(objects));
  engine::World world;
  for (auto _ : state) {
    auto* copy = engine::Instantiate(original);
    benchmark::DoNotOptimize(copy);
    // Removing the copy is not timed. Without it, copies would pile up in the world from one
    // iteration to the next.
    state.PauseTiming();
    world.Destroy(copy);
    world.Step(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
