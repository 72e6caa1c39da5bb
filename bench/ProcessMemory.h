#pragma once
// This process's memory as /proc tells it, for the benchmarks that watch it.
#include <fstream>
#include <string>

namespace bench {

// A memory figure from /proc/self/status ("VmRSS:" now, "VmHWM:" at its peak), in
// megabytes; 0 where /proc cannot tell.
inline double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

}  // namespace bench
