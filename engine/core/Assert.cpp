/*
 * Reports a failed assertion on stderr and flushes it before abort, which need not flush open
 * streams.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail
