#pragma once
// Ways to fill the town ("Game") for a benchmark, shared by the frame-time and the
// instruction-count benches so that both measure the same crowd.
//   GatherTraffic   the cat at a crossing, every car moved onto a free lane node within its
//                   waking distance, the pedestrians spawned round it; returns the cars placed.
//                   With a factor, the scene makes that many times its cars and pedestrians
//                   (the cars' spawn nodes are used again in turn), given the time to make them all.
//   WakeCreatures   every hunting quest set up, the rival cat and the goat chasing the cat;
//                   the cat cannot be hurt, so the chase goes on for as long as the run.
// Each expects an Application that has started and run no frame yet; each runs the frames
// it needs.
namespace engine {
class Application;
}

namespace bench {

int GatherTraffic(engine::Application& app, int factor = 1);
void WakeCreatures(engine::Application& app);

}  // namespace bench
