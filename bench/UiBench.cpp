// Cost of the interface per frame: laying out a HUD-sized canvas, hit-testing a finger
// and building the draw batch (labels included), with a window or without.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace {

// Panels of bars and labels, as many as asked, in a grid over a 1920x1080 canvas.
struct Hud {
  // Fills rows of 16, so the panel with i = 17 goes to column 1 of row 1, at (210, 160). Each
  // panel adds three objects: itself, a bar and a label.
  explicit Hud(int panels) {
    // The size is set by hand, so the canvas has a screen to fill without a window.
    world.Get<engine::RenderWorld>().SetViewportSize(1920, 1080);
    auto* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < panels; ++i) {
      auto* panel = world.CreateObject("Panel", &canvas->transform());
      auto* rect = panel->AddComponent<engine::RectTransform>();
      rect->anchorMin = rect->anchorMax = {0, 0};
      rect->anchoredPosition = {static_cast<float>(100 + (i % 16) * 110), static_cast<float>(100 + (i / 16) * 60)};
      rect->sizeDelta = {100, 50};
      panel->AddComponent<engine::Image>()->sprite = *engine::Sprite::Named("panel");
      panel->GetComponent<engine::Image>()->type = engine::ImageType::Sliced;
      auto* bar = world.CreateObject("Bar", &panel->transform());
      bar->AddComponent<engine::RectTransform>()->anchorMin = {0, 0};
      auto* fill = bar->AddComponent<engine::Image>();
      fill->type = engine::ImageType::Filled;
      fill->fillAmount = 0.5f;
      auto* label = world.CreateObject("Label", &panel->transform());
      label->AddComponent<engine::RectTransform>();
      label->AddComponent<engine::Text>()->text = "Reward: 25<sprite=0>";
    }
  }
  engine::World world;
};

// The Hud is built before the loop, so only Layout is timed. DoNotOptimize keeps the compiler from
// dropping a result that is otherwise unused.
void BM_Layout(benchmark::State& state) {
  Hud hud(static_cast<int>(state.range(0)));
  auto& ui = hud.world.Get<engine::UiSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(ui.Layout().size());
  // Three items a panel (panel, bar, label), with the canvas left out: 10 panels make 30 items an
  // iteration.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_Layout)->Arg(10)->Arg(100);

void BM_HitTest(benchmark::State& state) {
  Hud hud(static_cast<int>(state.range(0)));
  auto& ui = hud.world.Get<engine::UiSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(ui.HitTest({960, 540}));
}
BENCHMARK(BM_HitTest)->Arg(10)->Arg(100);

void BM_Paint(benchmark::State& state) {
  Hud hud(static_cast<int>(state.range(0)));
  engine::OverlayTexture next = 1;
  // Takes the place of a texture upload: it ignores the pixels and hands out 1, 2, 3 and so on.
  // The lambda holds next by reference, so next must outlive the painter.
  const engine::UiPainter painter([&next](int, int, const std::vector<std::uint8_t>&) { return next++; }, "");
  engine::OverlayBatch batch;
  for (auto _ : state) {
    // Each iteration starts from an empty batch, so the vertex counter after the loop tells the
    // size of one paint, whatever the number of iterations.
    batch.Clear();
    painter.Paint(hud.world, batch);
    benchmark::DoNotOptimize(batch.vertices().data());
  }
  state.counters["vertices"] = static_cast<double>(batch.vertices().size());
}
BENCHMARK(BM_Paint)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
