// The debug form, whatever this build's setting.
#undef NDEBUG
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

namespace {

TEST(Assert, FailingInvariantAbortsNamingWhereAndWhat) {
  int checks = 0;
  ENGINE_ASSERT(++checks == 1, "counted once");
  EXPECT_EQ(checks, 1);
  // The pattern is a regular expression, so the parentheses round the condition are escaped, and
  // [0-9]+ accepts whatever line the macro stands on.
  EXPECT_DEATH(ENGINE_ASSERT(checks == 2, "the count is two"),
               "AssertTest.cpp:[0-9]+: assertion failed: the count is two \\(checks == 2\\)");
}

}  // namespace
