// The release form, whatever this build's setting.
#ifndef NDEBUG
#define NDEBUG
#endif
#include <gtest/gtest.h>

#include "engine/core/Assert.h"

namespace {

TEST(Assert, ReleaseBuildsDoNotEvaluateTheCondition) {
  int checks = 0;
  ENGINE_ASSERT(++checks == 5, "never checked");
  EXPECT_EQ(checks, 0);
}

}  // namespace
