#include "engine/render/OverlayBatch.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CoverCase {
  std::string name;
  std::vector<PixelRect> before;  // see-through quads drawn first
  Color color;                    // of the quad looked at
  OverlayTexture texture;
  bool cover;
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class OverlayCover : public testing::TestWithParam<CoverCase> {};

// Only what may be drawn before the scene and everything else without changing the picture.
TEST_P(OverlayCover, AnOpaqueQuadOverNothingBeforeItIsCover) {
  const CoverCase& c = GetParam();
  OverlayBatch batch;
  for (const PixelRect& r : c.before) batch.Rect(r, {1, 1, 1, 0.5f});
  batch.Image({100, 100, 50, 20}, {0, 0, 1, 1}, c.color, c.texture);
  ASSERT_FALSE(batch.draws().empty());
  EXPECT_EQ(batch.draws().back().cover, c.cover);
}

const Color kOpaque{0.2f, 0.4f, 0.6f, 1};
INSTANTIATE_TEST_SUITE_P(
    Quads, OverlayCover,
    testing::Values(CoverCase{"first", {}, kOpaque, 0, true},
                    CoverCase{"see_through_elsewhere", {{0, 0, 50, 50}}, kOpaque, 0, true},
                    CoverCase{"see_through_sharing_an_edge", {{150, 100, 10, 10}, {100, 80, 10, 20}}, kOpaque, 0, true},
                    CoverCase{"over_a_see_through_one", {{140, 110, 20, 20}}, kOpaque, 0, false},
                    CoverCase{"over_one_given_from_its_far_corner", {{160, 130, -20, -20}}, kOpaque, 0, false},
                    CoverCase{"see_through_itself", {}, {1, 1, 1, 0.9f}, 0, false},
                    CoverCase{"a_picture", {}, kOpaque, 1, false}),
    [](const testing::TestParamInfo<CoverCase>& param) { return param.param.name; });

// An opaque quad over an earlier one that is not cover follows it, so is not cover either.
TEST(OverlayCover, AnOpaqueQuadOverOneThatIsNotCoverIsNotCover) {
  OverlayBatch batch;
  batch.Rect({0, 0, 20, 20}, {1, 1, 1, 0.5f});
  batch.Rect({10, 10, 20, 20}, kOpaque);
  batch.Rect({25, 25, 20, 20}, kOpaque);
  ASSERT_EQ(batch.draws().size(), 2u);
  EXPECT_FALSE(batch.draws()[1].cover);
  EXPECT_EQ(batch.draws()[1].vertexCount, 12u);
  batch.Clear();
  batch.Rect({10, 10, 20, 20}, kOpaque);
  EXPECT_TRUE(batch.draws()[0].cover) << "Clear forgets what was drawn";
}

}  // namespace
}  // namespace engine
