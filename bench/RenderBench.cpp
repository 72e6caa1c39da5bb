// The renderer's CPU side for a town of about 2000 parts with 50 cars and 50 pedestrians
// on the move: the visibility pass (culling and notices) and the draw list (batching and
// blob shadows). No GL is needed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralPose.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

namespace {

using engine::GameObject;
using engine::PrimitiveType;

// Town's constructor names this layer and puts the ground slabs on it; both must use the same
// number.
constexpr int kGround = 8;

// A world filled by its constructor and ready for timed frames. The pointers in cars and people
// refer to the root parts of objects in this world, so they are of no use beyond its life. Move
// changes only those roots; the child parts follow through their parents.
struct Town {
  engine::World world;
  std::vector<GameObject*> cars;
  std::vector<GameObject*> people;
  // Raised by Part alone, so the camera is not counted. The total is 1872 for the blocks, 50 x 6
  // for the cars and 50 x 6 for the pedestrians: 2472.
  int parts = 0;

  // Position and size are local, so under a parent they are fractions of the parent's scale. The
  // roof at y 0.75 in a house 4 high sits 3 above the house's centre at 2, which is 5 above the
  // ground.
  GameObject* Part(const std::string& name, PrimitiveType mesh, glm::vec3 at, glm::vec3 size,
                   GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale(size);
    o->AddComponent<engine::MeshRenderer>()->SetMesh(mesh);
    ++parts;
    return o;
  }

  Town() {
    engine::Layers::SetName(kGround, "Ground");
    GameObject* camera = world.CreateObject("Main Camera");
    // BM_TownFrameAllInView finds the camera by this tag.
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 4, -8});
    camera->transform().SetEulerAngles({15, 30, 0});
    camera->AddComponent<engine::Camera>()->farClipPlane = 200;
    // A 12 x 12 grid of blocks, 16 units apart: a ground slab, a house (walls, roof,
    // door, two windows), a tree and a lamp post each; 1872 parts.
    for (int bx = -6; bx < 6; ++bx)
      for (int bz = -6; bz < 6; ++bz) {
        // bx and bz run from -6 to 5, so block centres lie between -96 and 80 on both axes.
        const glm::vec3 c(bx * 16.0f, 0, bz * 16.0f);
        Part("Ground", PrimitiveType::Box, c + glm::vec3(0, -0.5f, 0), {16, 1, 16})->layer = kGround;
        GameObject* house = Part("House", PrimitiveType::Box, c + glm::vec3(3, 2, 3), {6, 4, 6});
        Part("Roof", PrimitiveType::Roof, {0, 0.75f, 0}, {1.1f, 0.5f, 1.1f}, house);
        Part("Door", PrimitiveType::Box, {0, -0.25f, -0.5f}, {0.2f, 0.5f, 0.02f}, house);
        Part("Window", PrimitiveType::Box, {-0.3f, 0.1f, -0.5f}, {0.2f, 0.2f, 0.02f}, house);
        Part("Window", PrimitiveType::Box, {0.3f, 0.1f, -0.5f}, {0.2f, 0.2f, 0.02f}, house);
        GameObject* tree = Part("Trunk", PrimitiveType::Cylinder, c + glm::vec3(-5, 1, -5), {0.4f, 1, 0.4f});
        // The trunk's scale is uneven, and the crown's size makes up for it: 6 x 0.4 gives 2.4
        // across and 3 x 1 gives 3 in height. The lamp on its post does the same and comes out at
        // 0.45 each way.
        Part("Crown", PrimitiveType::Sphere, {0, 1.8f, 0}, {6, 3, 6}, tree);
        GameObject* lamp = Part("Post", PrimitiveType::Cylinder, c + glm::vec3(-7, 1.5f, 5), {0.15f, 1.5f, 0.15f});
        Part("Lamp", PrimitiveType::Sphere, {0, 1.1f, 0}, {3, 0.3f, 3}, lamp);
        Part("Bench", PrimitiveType::Box, c + glm::vec3(-6, 0.25f, 0), {1.5f, 0.5f, 0.5f});
        Part("Bin", PrimitiveType::Cylinder, c + glm::vec3(-6, 0.4f, 2), {0.5f, 0.4f, 0.5f});
        Part("Sign", PrimitiveType::Wedge, c + glm::vec3(-7, 0.3f, -2), {0.6f, 0.6f, 0.6f});
      }
    // All cars are made at the same spot, and so are the pedestrians; Move spreads them out
    // afterwards.
    for (int i = 0; i < 50; ++i) {
      GameObject* car = Part("Car", PrimitiveType::Box, {0, 0.6f, 0}, {1.8f, 0.6f, 4});
      // Set on the car's body only; the cabin and wheels keep the renderer's default.
      car->GetComponent<engine::MeshRenderer>()->castShadow = true;
      Part("Cabin", PrimitiveType::Box, {0, 0.8f, -0.1f}, {0.9f, 1, 0.5f}, car);
      for (float x : {-0.5f, 0.5f})
        for (float z : {-0.35f, 0.35f}) Part("Wheel", PrimitiveType::Cylinder, {x, -0.5f, z}, {0.2f, 0.4f, 0.2f}, car);
      cars.push_back(car);
    }
    for (int i = 0; i < 50; ++i) {
      GameObject* body = Part("Pedestrian", PrimitiveType::Capsule, {0, 1, 0}, {0.5f, 0.5f, 0.35f});
      body->GetComponent<engine::MeshRenderer>()->castShadow = true;
      Part("Head", PrimitiveType::Sphere, {0, 1.4f, 0}, {0.6f, 0.6f, 0.8f}, body);
      Part("ArmL", PrimitiveType::Capsule, {-0.6f, 0.1f, 0}, {0.25f, 0.6f, 0.3f}, body);
      Part("ArmR", PrimitiveType::Capsule, {0.6f, 0.1f, 0}, {0.25f, 0.6f, 0.3f}, body);
      Part("LegL", PrimitiveType::Capsule, {-0.25f, -1.2f, 0}, {0.3f, 0.7f, 0.4f}, body);
      Part("LegR", PrimitiveType::Capsule, {0.25f, -1.2f, 0}, {0.3f, 0.7f, 0.4f}, body);
      people.push_back(body);
    }
    // Has to follow both loops, since Move places only what is already in the lists, and precede
    // the step, so that the first frame sees the traffic spread out.
    Move(0);
    world.Step(1.0f / 60);  // starts the renderers
  }

  // Cars drive round a ring road and pedestrians walk a smaller ring, all in view now and then.
  void Move(float t) {
    // The spacing of 0.1257 radians is a fiftieth of a full turn, so 50 cars fill the ring evenly;
    // another count would leave a gap or overlap. At 0.2 radians a second on a radius of 40 they
    // drive 8 units a second. The extra quarter turn points a car along the ring: at angle 0 it
    // stands at z 40 and faces +x, the way it moves.
    for (std::size_t i = 0; i < cars.size(); ++i) {
      const float a = t * 0.2f + static_cast<float>(i) * 0.1257f;
      cars[i]->transform().SetPositionAndRotation({std::sin(a) * 40, 0.6f, std::cos(a) * 40},
                                                  glm::angleAxis(a + 1.5708f, glm::vec3(0, 1, 0)));
    }
    // Same even spacing, but the minus sign sends the pedestrians round the other way, at 0.05 x
    // 20 = 1 unit a second.
    for (std::size_t i = 0; i < people.size(); ++i) {
      const float a = -t * 0.05f + static_cast<float>(i) * 0.1257f;
      people[i]->transform().SetPositionAndRotation({std::sin(a) * 20, 1, std::cos(a) * 20},
                                                    glm::angleAxis(a, glm::vec3(0, 1, 0)));
    }
  }
};

// Frames of the renderer's own CPU work, with the traffic moving.
void RunFrames(benchmark::State& state, Town& town) {
  engine::RenderWorld& render = town.world.Get<engine::RenderWorld>();
  const engine::RenderSettings& settings = town.world.Get<engine::RenderSettings>();
  // One list serves all frames, and after the loop it holds the last frame, which is what the
  // counters report.
  engine::DrawList list;
  float t = 0;
  for (auto _ : state) {
    // The world is not stepped here, so no component updates are timed. Moving the traffic is
    // timed, along with the two passes.
    town.Move(t += 1.0f / 60);
    // Goes after the move and before the draw list, so that the list is built from the visibility
    // of this frame's positions.
    render.UpdateVisibility();
    engine::BuildDrawList(render, settings, list);
    benchmark::DoNotOptimize(list.shadows.data());
  }
  state.counters["parts"] = static_cast<double>(town.parts);
  // Figures of the last frame only, not averages: how much is in view changes as the traffic goes
  // round.
  state.counters["drawn"] = static_cast<double>(list.InstanceCount());
  state.counters["shadows"] = static_cast<double>(list.shadows.size());
}

// From the street, as the game's camera sees the town.
void BM_TownFrame(benchmark::State& state) {
  // Built outside the timed loop, so making the town costs the result nothing.
  Town town;
  RunFrames(state, town);
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond);

// From above the town, with almost everything in view.
void BM_TownFrameAllInView(benchmark::State& state) {
  Town town;
  // The view is changed before RunFrames, so that all timed frames share it. The far plane is
  // twice the one Town sets.
  GameObject* camera = town.world.FindWithTag("MainCamera");
  camera->transform().SetPosition({0, 150, -40});
  camera->transform().SetEulerAngles({75, 0, 0});
  camera->GetComponent<engine::Camera>()->farClipPlane = 400;
  RunFrames(state, town);
}
BENCHMARK(BM_TownFrameAllInView)->Unit(benchmark::kMicrosecond);

// Fifty walkers posed from their animators: the animator and pose work of one frame.
void BM_FiftyPosedWalkers(benchmark::State& state) {
  engine::World world;
  // Nothing here sets WalkY, so it stays at its default of 1, and the single looping state keeps
  // all the walkers walking.
  const auto controller = engine::AnimatorController::Parse(
      R"({"parameters": [{"name": "WalkY", "type": "float", "default": 1}],
          "states": [{"name": "Walk", "length": 1, "loop": true}]})",
      "walker.json");
  // The state name must match the controller's, and the part paths must match the objects created
  // below, counted from the walker's root. A phase of 0.5 puts a limb half a cycle behind, so the
  // left arm swings with the right leg.
  const auto poses = engine::PoseLibrary::Parse(
      R"({"poses": [{"state": "Walk", "speedParameters": ["WalkY"], "parts": {
            "Body": {"positionSwing": [0, 0.03, 0], "cycles": 2},
            "Body/ArmL": {"rotationSwing": [30, 0, 0]}, "Body/ArmR": {"rotationSwing": [30, 0, 0], "phase": 0.5},
            "Body/LegL": {"rotationSwing": [30, 0, 0], "phase": 0.5}, "Body/LegR": {"rotationSwing": [30, 0, 0]}}}]})",
      "walker.pose.json");
  for (int i = 0; i < 50; ++i) {
    GameObject* root = world.CreateObject("Walker");
    GameObject* body = world.CreateObject("Body", &root->transform());
    // The limbs have no renderers: only their transforms matter to this benchmark.
    for (const char* limb : {"ArmL", "ArmR", "LegL", "LegR"}) world.CreateObject(limb, &body->transform());
    root->AddComponent<engine::Animator>()->controller = controller;
    root->AddComponent<engine::ProceduralPose>()->poses = poses;
  }
  // An untimed first step keeps start-up work out of the loop, which then times whole world steps.
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_FiftyPosedWalkers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
