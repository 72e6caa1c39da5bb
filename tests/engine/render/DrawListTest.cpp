// What a frame would draw, gathered without GL: batches, lighting and blob shadows.
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

constexpr int kGroundLayer = 8;

// Stands in for a navigation agent: shadows know moving objects by their type's name.
struct Walker : Component {};

// Each test has its own world and list, with a camera in place before its body runs. Tests place
// meshes, call Build and then look at the gathered lists.
struct DrawListFixture : testing::Test {
  World world;
  DrawList list;

  // Layer names and registered types outlive a single test. The Shadows suite inherits this
  // function and runs it again in the same process, hence the check before registering the type a
  // second time.
  static void SetUpTestSuite() {
    Layers::SetName(kGroundLayer, "Ground");
    if (!TypeRegistry::Instance().Find("NavMeshAgent")) TypeRegistry::Instance().Register<Walker>("NavMeshAgent");
  }
  void SetUp() override {
    GameObject* camera = world.CreateObject("Camera");
    // The camera keeps its default rotation and looks along +Z, so things with z well above -10
    // are in front of it.
    camera->transform().SetPosition({0, 5, -10});
    camera->AddComponent<Camera>();
  }
  // Position and size are local: world values without a parent, but measured in the parent's
  // scaled space with one.
  GameObject* Mesh(const char* name, PrimitiveType mesh, glm::vec3 at, glm::vec3 size = glm::vec3(1),
                   GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale(size);
    o->AddComponent<MeshRenderer>()->SetMesh(mesh);
    return o;
  }
  // The box is one unit high, so its centre goes half a unit below the wanted surface: Ground(1)
  // is centred at y 0.5 and its upper face is at 1. It reaches from -20 to 20 in x and from -10 to
  // 30 in z.
  GameObject* Ground(float top) {
    GameObject* g = Mesh("Ground", PrimitiveType::Box, {0, top - 0.5f, 10}, {40, 1, 40});
    g->layer = kGroundLayer;
    return g;
  }
  // Runs one frame of the world and then gathers into the same list. Several tests change a
  // setting and call this again, so a build has to replace what the previous one left there.
  void Build() {
    world.Step(1.0f / 60);
    BuildDrawList(world.Get<RenderWorld>(), world.Get<RenderSettings>(), list);
  }
  // Looks at the full-detail lists only. Distant round meshes go to list.far and have to be
  // counted apart.
  std::size_t Count(PrimitiveType mesh, bool transparent = false) const {
    return (transparent ? list.transparent : list.batches)[static_cast<std::size_t>(mesh)].size();
  }
};

TEST_F(DrawListFixture, VisibleRenderersAreBatchedByMeshAndOpacity) {
  GameObject* box = Mesh("Box", PrimitiveType::Box, {1, 0, 5}, {2, 1, 1});
  Mesh("Box", PrimitiveType::Box, {-1, 0, 5});
  // This one is 20 units behind the camera. The four that remain are two opaque boxes, the roof
  // and the glass.
  Mesh("Behind", PrimitiveType::Box, {0, 0, -30});
  Mesh("Roof", PrimitiveType::Roof, {0, 2, 5});
  Mesh("Glass", PrimitiveType::Box, {0, 1, 5})->GetComponent<MeshRenderer>()->SetColor({0.5f, 0.7f, 1, 0.4f});
  box->GetComponent<MeshRenderer>()->SetColor({1, 0, 0, 1});
  Build();

  EXPECT_EQ(Count(PrimitiveType::Box), 2u) << "the box behind the camera is culled";
  EXPECT_EQ(Count(PrimitiveType::Roof), 1u);
  EXPECT_EQ(Count(PrimitiveType::Box, true), 1u) << "see-through colours draw apart";
  EXPECT_EQ(list.InstanceCount(), 4u);
  const MeshInstance& first = list.batches[static_cast<std::size_t>(PrimitiveType::Box)][0];
  // The two boxes are about equally far from the camera, so the test finds the red one by colour
  // and does not rely on their order.
  const bool isRed = first.color == glm::vec4(1, 0, 0, 1);
  const MeshInstance& red = isRed ? first : list.batches[static_cast<std::size_t>(PrimitiveType::Box)][1];
  EXPECT_EQ(red.color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(red.model, box->transform().localToWorldMatrix());
}

TEST_F(DrawListFixture, ARendererOnALayerTheCameraLeavesOutIsNotDrawn) {
  constexpr int kHidden = 9;
  // The mask holds every layer except 9, so the box is dropped for its layer although it stands
  // beside the visible sphere's place.
  world.Find("Camera")->GetComponent<Camera>()->cullingMask = ~LayerMask::Of(kHidden);
  Mesh("Shown", PrimitiveType::Sphere, {0, 0, 5});
  Mesh("Hidden", PrimitiveType::Box, {1, 0, 5})->layer = kHidden;
  Build();
  EXPECT_EQ(Count(PrimitiveType::Sphere), 1u);
  EXPECT_EQ(Count(PrimitiveType::Box), 0u) << "in view, but on a layer outside the camera's mask";
}

// The camera at (0, 5, -10) looks along +Z; a person's head and a lamp's foot come near it.
TEST_F(DrawListFixture, SmallThingsNearTheLensFadeAndBigOnesDoNot) {
  world.Find("Camera")->GetComponent<Camera>()->fadeNearDistance = 1.0f;
  // Distances are to the surface: the centre is 0.8 from the lens and the radius is 0.15, which
  // leaves 0.65. For the hat it is 0.3 less 0.15.
  Mesh("Head", PrimitiveType::Sphere, {0, 5, -9.2f}, glm::vec3(0.3f));     // 0.65 away
  Mesh("Hat", PrimitiveType::Sphere, {0, 5, -9.7f}, glm::vec3(0.3f));      // 0.15 away: gone
  Mesh("Arm", PrimitiveType::Capsule, {0.5f, 5, -8.8f}, glm::vec3(0.3f));  // clear of the fade
  Mesh("Wall", PrimitiveType::Box, {0, 5, -8.5f}, {6, 4, 0.2f});           // near, but a wall
  // Its centre is about 0.82 from the lens, much like the head's 0.8, and it is just as small. It
  // stays opaque because it is the camera's subject.
  GameObject* cat = Mesh("Cat", PrimitiveType::Capsule, {-0.3f, 4.7f, -9.3f}, glm::vec3(0.2f));
  cat->GetComponent<MeshRenderer>()->castShadow = true;  // a model of its own
  world.Find("Camera")->GetComponent<Camera>()->subject = cat;
  Build();

  ASSERT_EQ(Count(PrimitiveType::Sphere, true), 1u) << "the head, see-through";
  // The wide bounds ask for a partly faded head without fixing the exact curve of the fade.
  const float alpha = list.transparent[static_cast<std::size_t>(PrimitiveType::Sphere)][0].color.w;
  EXPECT_GT(alpha, 0.2f);
  EXPECT_LT(alpha, 0.8f);
  // The hat is in neither list: no opaque sphere here, and the single see-through one above is the
  // head.
  EXPECT_EQ(Count(PrimitiveType::Sphere), 0u) << "the hat is left out";
  EXPECT_EQ(Count(PrimitiveType::Capsule), 2u) << "the arm, and the camera's subject as near as the head";
  EXPECT_EQ(Count(PrimitiveType::Box), 1u) << "walls keep the camera off instead";
}

// Night: a dim blue ambient and no sun. The camera's subject glows enough to show half its
// colours; everything else, and the subject by day, is lit as it is.
TEST_F(DrawListFixture, TheSubjectStaysReadableInTheDarkOnly) {
  Camera* camera = world.Find("Camera")->GetComponent<Camera>();
  camera->subjectLeastLight = 0.5f;
  GameObject* cat = Mesh("Cat", PrimitiveType::Sphere, {0, 5, 0});
  cat->GetComponent<MeshRenderer>()->castShadow = true;
  // A child of the cat without castShadow of its own. It has to glow as much as its parent, or
  // parts of the subject would stay dark.
  Mesh("Tail", PrimitiveType::Capsule, {0, 0, -0.6f}, glm::vec3(0.2f), cat);
  Mesh("Bin", PrimitiveType::Cylinder, {2, 5, 0});
  camera->subject = cat;
  RenderSettings& settings = world.Get<RenderSettings>();
  settings.ambientLight = {0.1f, 0.1f, 0.2f, 1};
  Build();
  auto emission = [&](PrimitiveType mesh) { return list.batches[static_cast<std::size_t>(mesh)].at(0).emission; };
  // The ambient grey is (0.1 + 0.1 + 0.2) / 3 = 0.133. Emission e fills part of the gap up to full
  // light, so 0.133 + e * (1 - 0.133) = 0.5 gives e of about 0.423.
  const float night = (0.5f - 0.4f / 3) / (1 - 0.4f / 3);  // lifts a grey of 0.133 to 0.5
  EXPECT_NEAR(emission(PrimitiveType::Sphere), night, 1e-4f);
  EXPECT_NEAR(emission(PrimitiveType::Capsule), night, 1e-4f) << "the whole model";
  EXPECT_EQ(emission(PrimitiveType::Cylinder), 0.0f) << "nothing else";

  // The grey is now 0.6, already above the least light of 0.5, so the lift stops at zero and does
  // not go negative.
  settings.ambientLight = {0.6f, 0.6f, 0.6f, 1};
  Build();
  EXPECT_EQ(emission(PrimitiveType::Sphere), 0.0f) << "by day";
}

TEST_F(DrawListFixture, LightingComesFromTheSunAndTheWorldSettings) {
  Build();
  EXPECT_EQ(list.lightColor, glm::vec3(0)) << "no light, no sunshine";

  GameObject* sun = world.CreateObject("Sun");
  // A turn of 90 degrees about X takes the forward axis from +Z to -Y, which is the direction
  // checked below.
  sun->transform().SetEulerAngles({90, 0, 0});  // pointing straight down
  Light* light = sun->AddComponent<Light>();
  light->SetColor({1, 0.5f, 0.25f, 1});
  light->intensity = 2;
  RenderSettings& settings = world.Get<RenderSettings>();
  settings.ambientLight = {0.4f, 0.4f, 0.6f, 1};
  settings.ambientGroundShade = 0.5f;
  settings.fogColor = {0.1f, 0.1f, 0.2f, 1};
  settings.fogMode = FogMode::Exponential;
  Build();
  EXPECT_NEAR(list.lightDirection.y, -1, 1e-5f);
  // Colour times intensity: (1, 0.5, 0.25) * 2. The ground ambient below is likewise the sky
  // ambient times the shade of 0.5.
  EXPECT_EQ(list.lightColor, glm::vec3(2, 1, 0.5f));
  EXPECT_EQ(list.ambientSky, glm::vec3(0.4f, 0.4f, 0.6f));
  EXPECT_EQ(list.ambientGround, glm::vec3(0.2f, 0.2f, 0.3f));
  EXPECT_EQ(list.fogMode, static_cast<int>(FogMode::Exponential));
  EXPECT_EQ(list.clearColor, glm::vec4(0.1f, 0.1f, 0.2f, 1)) << "the sky takes the fog colour";

  // With fog off the mode becomes -1 whatever fogMode still says, and the clear colour goes back
  // to the camera's own background.
  settings.fog = false;
  Build();
  EXPECT_EQ(list.fogMode, -1);
  EXPECT_EQ(list.clearColor, ToVector(Camera::main()->backgroundColor()));
}

// Fog is worked out per vertex: a long box comes as a grid of cells that together are the box.
TEST_F(DrawListFixture, WithFogALongBoxIsDrawnAsCellsCoveringIt) {
  // Fog is on by default, so the box is split at once: 40 / 16 rounds up to 3 cells along x, and 7
  // / 16 to 1 along z.
  Mesh("Road", PrimitiveType::Box, {0, 0, 20}, {40, 0.1f, 7});
  Build();
  const auto& boxes = list.batches[static_cast<std::size_t>(PrimitiveType::Box)];
  ASSERT_EQ(boxes.size(), 3u) << "40 m long: three cells of at most 16 m; 7 m wide: one";
  // The widths add up to 40 and the outer edges lie at -20 and 20. The sum alone would miss cells
  // in the wrong place, and the edges alone would miss a gap or an overlap.
  float covered = 0;
  glm::vec3 low(1e9f), high(-1e9f);
  for (const MeshInstance& cell : boxes) {
    // The box mesh runs from -0.5 to 0.5 on each axis, so these are the world positions of two
    // opposite corners of the cell.
    const glm::vec3 a = cell.model * glm::vec4(-0.5f, -0.5f, -0.5f, 1), b = cell.model * glm::vec4(0.5f, 0.5f, 0.5f, 1);
    covered += std::abs(b.x - a.x);
    low = glm::min(low, glm::min(a, b));
    high = glm::max(high, glm::max(a, b));
  }
  EXPECT_NEAR(covered, 40.0f, 1e-3f) << "no gaps, no overlaps";
  EXPECT_NEAR(low.x, -20.0f, 1e-3f);
  EXPECT_NEAR(high.x, 20.0f, 1e-3f);
  EXPECT_NEAR(low.z, 16.5f, 1e-3f);
  EXPECT_NEAR(high.z, 23.5f, 1e-3f);
  EXPECT_NEAR(high.y - low.y, 0.1f, 1e-4f);

  world.Get<RenderSettings>().fog = false;
  Build();
  EXPECT_EQ(Count(PrimitiveType::Box), 1u) << "without fog it stays whole";
}

TEST_F(DrawListFixture, SmallRoundMeshesFarAwayAreDrawnCoarsely) {
  Mesh("Near", PrimitiveType::Sphere, {0, 0, 5});
  Mesh("Far", PrimitiveType::Sphere, {0, 0, 80});
  // At the same distance as Far but five times as wide, so it shows that size counts as well as
  // distance.
  Mesh("BigFar", PrimitiveType::Sphere, {0, 0, 80}, glm::vec3(5));
  Mesh("FarBox", PrimitiveType::Box, {2, 0, 80});
  Mesh("FarGlass", PrimitiveType::Sphere, {-2, 0, 80})->GetComponent<MeshRenderer>()->SetColor({1, 1, 1, 0.5f});
  Build();
  const auto sphere = static_cast<std::size_t>(PrimitiveType::Sphere);
  ASSERT_EQ(list.far[sphere].size(), 1u) << "1 m across at 80 m";
  // Column 3 of a glm matrix is its translation, so this is the z at which the instance stands.
  EXPECT_EQ(list.far[sphere][0].model[3].z, 80.0f);
  EXPECT_EQ(Count(PrimitiveType::Sphere), 2u) << "the near one and the big one keep their full detail";
  EXPECT_EQ(Count(PrimitiveType::Box), 1u) << "boxes have no coarser version";
  EXPECT_EQ(Count(PrimitiveType::Sphere, true), 1u) << "see-through ones stay as they are";
  // The total takes in the coarse list too: one far sphere, two detailed ones, the box and the
  // glass.
  EXPECT_EQ(list.InstanceCount(), 5u);
}

TEST_F(DrawListFixture, OpaqueInstancesComeNearToFar) {
  // Created out of order, so a list left in order of creation would fail.
  for (float z : {30.0f, 5.0f, 60.0f, 12.0f}) Mesh("Box", PrimitiveType::Box, {0, 0, z});
  Build();
  const auto& boxes = list.batches[static_cast<std::size_t>(PrimitiveType::Box)];
  ASSERT_EQ(boxes.size(), 4u);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    EXPECT_EQ(boxes[i].model[3].z, (std::array{5.0f, 12.0f, 30.0f, 60.0f}[i])) << i;
}

// By the nearest point of each box: the road on the ground before the ground it lies on,
// and a long wall beside the camera before a crate nearer its centre.
TEST_F(DrawListFixture, BigThingsComeByTheirNearestPoint) {
  world.Get<RenderSettings>().fog = false;  // whole boxes, no cells
  Mesh("Ground", PrimitiveType::Box, {0, -0.5f, 20}, {40, 1, 40});
  Mesh("Road", PrimitiveType::Box, {0, 0.005f, 20}, {7, 0.01f, 40});
  Mesh("Crate", PrimitiveType::Box, {0, 0.5f, 30});
  // The wall's centre is 70 units further along z than the camera, but its nearest point (3.5, 5,
  // 0) is about 10.6 away. The crate's nearest is about 39.7 away. Sorting by centres would put
  // the crate first.
  Mesh("Wall", PrimitiveType::Box, {4, 3, 60}, {1, 6, 120});
  Build();
  const auto& boxes = list.batches[static_cast<std::size_t>(PrimitiveType::Box)];
  ASSERT_EQ(boxes.size(), 4u);
  // Each of the four boxes has a centre height of its own, so the height serves to find its place
  // in the list. A height that is not found gives the size of the list, which sorts after the
  // others.
  const auto order = [&](float y) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (std::abs(boxes[i].model[3].y - y) < 1e-4f) return i;
    return boxes.size();
  };
  EXPECT_LT(order(0.005f), order(-0.5f)) << "road before ground";
  EXPECT_LT(order(3.0f), order(0.5f)) << "wall before crate";
}

// A house front hides the crate, the tree and the shadow behind it from the rasteriser; the
// game still counts them in view (that is the view volume's business, not the drawing's).
TEST_F(DrawListFixture, WhatAHouseHidesIsNotDrawnYetStaysInView) {
  Ground(0);
  // The front spans y 0 to 12 at z 5, between the camera and the crate and tree. The ball at y
  // 12.5 rests on its upper edge and stays in sight.
  Mesh("House", PrimitiveType::Box, {0, 6, 5}, {40, 12, 1});
  GameObject* crate = Mesh("Crate", PrimitiveType::Box, {0, 0.5f, 20});
  // This would give the crate a shadow disc, so the empty shadow list below means the disc was
  // hidden along with the crate.
  crate->GetComponent<MeshRenderer>()->castShadow = true;
  Mesh("Tree", PrimitiveType::Sphere, {3, 2, 25}, {2, 2, 2});
  Mesh("OnTheRoof", PrimitiveType::Sphere, {0, 12.5f, 5});
  Build();

  // Both detail lists are added up, so the result does not depend on whether a distant sphere
  // counts as far.
  EXPECT_EQ(Count(PrimitiveType::Sphere) + list.far[static_cast<std::size_t>(PrimitiveType::Sphere)].size(), 1u)
      << "the ball on the roof shows, the tree behind does not";
  for (const MeshInstance& box : list.batches[static_cast<std::size_t>(PrimitiveType::Box)])
    EXPECT_LT(box.model[3].z, 15.0f) << "no crate behind the house";
  EXPECT_TRUE(list.shadows.empty());
  // The renderer was left out of the lists but still reports itself visible, because it is inside
  // the view volume.
  EXPECT_TRUE(crate->GetComponent<MeshRenderer>()->isVisible());
}

struct ShadowCase {
  friend void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  float lift;  // of the model's lowest point above the ground
  bool disableWheels;
  int discs;
  float opacity;
};

class Shadows : public DrawListFixture, public testing::WithParamInterface<ShadowCase> {};

// A car: a body with castShadow and four wheels below it; a loose crate nearby casts none.
TEST_P(Shadows, OneDiscPerModelFadingWithHeight) {
  const ShadowCase& c = GetParam();
  Ground(1.0f);
  Mesh("Crate", PrimitiveType::Box, {5, 1.5f, 10});
  // From the ground at 1 upward: wheels 0.4 high, then half the body's height of 0.6, then the
  // lift. That puts the body's centre at 1.7 for a car standing on the ground.
  GameObject* car = Mesh("Car", PrimitiveType::Box, {0, 1.0f + 0.4f + 0.3f + c.lift, 10}, {2, 0.6f, 4});
  car->GetComponent<MeshRenderer>()->castShadow = true;
  for (float x : {-0.5f, 0.5f})
    for (float z : {-0.4f, 0.4f}) {
      // The wheel's numbers are in the body's scaled space. Its height of 0.4 / 0.6 becomes 0.4 in
      // the world, and its centre lies 0.2 below the body's underside, so its foot is exactly 0.4
      // below it and meets the ground when the lift is 0.
      GameObject* wheel =
          Mesh("Wheel", PrimitiveType::Box, {x, -0.5f - 0.2f / 0.6f, z}, {0.1f, 0.4f / 0.6f, 0.1f}, car);
      wheel->GetComponent<MeshRenderer>()->SetEnabled(!c.disableWheels);
    }
  Build();
  ASSERT_EQ(list.shadows.size(), static_cast<std::size_t>(c.discs)) << c.name;
  if (c.discs == 0) return;
  const ShadowDisc& disc = list.shadows[0];
  EXPECT_NEAR(disc.center.x, 0, 1e-4f);
  EXPECT_NEAR(disc.center.z, 10, 1e-4f);
  EXPECT_NEAR(disc.center.y, 1.0f, 0.05f) << "on the ground, not under the body";
  // The car is 4 long, so a disc centred on it needs a radius of at least 2 to reach both ends.
  EXPECT_GE(disc.radius, 2.0f) << "wide enough for the car's length";
  EXPECT_NEAR(disc.opacity, c.opacity, 1e-3f);
}

// Opacity is 0.5 * (1 - height / 4), with the height taken from the lowest enabled part: 2 up
// gives 0.25, and at 4.5 nothing is left, so there is no disc. With the wheels off, the body's
// underside at 0.4 is the lowest point and gives 0.45.
INSTANTIATE_TEST_SUITE_P(Cases, Shadows,
                         testing::Values(ShadowCase{"OnTheGround", 0, false, 1, 0.5f},
                                         ShadowCase{"TwoUnitsUp", 2, false, 1, 0.25f},
                                         ShadowCase{"TooHighToCastOne", 4.5f, false, 0, 0},
                                         ShadowCase{"WheelsOffTheBodyIsHigher", 0, true, 1, 0.5f * (1 - 0.4f / 4)}),
                         [](const testing::TestParamInfo<ShadowCase>& p) { return std::string(p.param.name); });

TEST_F(DrawListFixture, AMovingObjectGathersTheRenderersBelowIt) {
  Ground(0);
  GameObject* walker = world.CreateObject("Walker");
  walker->transform().SetPosition({0, 0, 8});
  // The root has no renderer and nothing here sets castShadow. This component alone makes the
  // walker a model with a shadow; the post has neither and gets no disc.
  walker->AddComponent<Walker>();
  Mesh("Body", PrimitiveType::Capsule, {0, 1, 0}, glm::vec3(0.5f), walker);
  Mesh("Head", PrimitiveType::Sphere, {0, 1.8f, 0}, glm::vec3(0.4f), walker);
  Mesh("Post", PrimitiveType::Cylinder, {3, 1, 8});
  Build();
  ASSERT_EQ(list.shadows.size(), 1u);
  EXPECT_NEAR(list.shadows[0].center.z, 8, 1e-4f);
  // The capsule is centred at 1 and reaches 0.5 down from there, so the height is 0.5 and the
  // opacity 0.4375.
  EXPECT_NEAR(list.shadows[0].opacity, 0.5f * (1 - 0.5f / 4), 1e-3f) << "the capsule's foot is half a unit up";
}

}  // namespace
}  // namespace engine
