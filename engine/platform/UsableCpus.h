#pragma once
// How many CPUs this process may run on: those of its affinity mask (taskset, a container's
// cpuset), not every CPU of the machine. At least 1. Worker pools size themselves by it, so
// a run pinned to two cores starts two workers, not one per core of the machine.
namespace engine {

int UsableCpuCount();

}  // namespace engine
