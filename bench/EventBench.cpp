// Cost of raising an event with many listeners, the common case in the game.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Event.h"

namespace {

struct Listener {
  long long total = 0;
  void OnValue(int value) { total += value; }
};

void BM_RaiseMethodListeners(benchmark::State& state) {
  engine::Event<int> event;
  std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
  for (Listener& l : listeners) event.Add(&l, &Listener::OnValue);
  for (auto _ : state) {
    event.Raise(1);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(listeners.data());  // the totals escape (front() is no element with none)
}
BENCHMARK(BM_RaiseMethodListeners)->Arg(0)->Arg(1)->Arg(10)->Arg(100);

void BM_RaiseLambdaListeners(benchmark::State& state) {
  engine::Event<int> event;
  std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
  for (Listener& l : listeners) event.Add(&l, 0, [&l](int value) { l.OnValue(value); });
  for (auto _ : state) {
    event.Raise(1);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(listeners.front().total);
}
BENCHMARK(BM_RaiseLambdaListeners)->Arg(100);

// A component toggling on and off: add then remove at the end of a long list.
void BM_AddRemoveWith100Listeners(benchmark::State& state) {
  engine::Event<int> event;
  std::vector<Listener> listeners(100);
  for (Listener& l : listeners) event.Add(&l, &Listener::OnValue);
  Listener extra;
  for (auto _ : state) {
    event.Add(&extra, &Listener::OnValue);
    event.Remove(&extra, &Listener::OnValue);
  }
}
BENCHMARK(BM_AddRemoveWith100Listeners);

}  // namespace

BENCHMARK_MAIN();
