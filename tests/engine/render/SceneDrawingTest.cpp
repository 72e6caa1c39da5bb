// Draws a small scene with the real GL path on a context without a window (Mesa's
// surfaceless EGL) and looks at the pixels. Skipped where no such context can be had.
#include <epoxy/egl.h>

#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
namespace {

class HeadlessContext {
 public:
  HeadlessContext() {
    const auto getDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) return;
    display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor) || !eglBindAPI(EGL_OPENGL_API)) return;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count == 0) return;
    const EGLint contextAttributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    ready_ = context_ != EGL_NO_CONTEXT && eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
  }
  ~HeadlessContext() {
    if (context_ != EGL_NO_CONTEXT) {
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    if (display_ != EGL_NO_DISPLAY) eglTerminate(display_);
  }
  bool ready() const { return ready_; }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  bool ready_ = false;
};

// 320 by 180 is a 16:9 view. Draw uses the size for the viewport and the target, and At for
// turning points into pixels, so they have to agree.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

struct Pixel {
  int r, g, b;
};

// The context is optional so that it is created in SetUp rather than with the fixture, after the
// sanitizer skip has had its chance. Declared before world, it is also destroyed after it.
struct SceneDrawing : testing::Test {
  std::optional<HeadlessContext> context;
  World world;

  void SetUp() override {
#if defined(TOWNCAT_SANITIZE)
    // The GL driver keeps allocations past the context's end, which the leak checker reports.
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    // A skip in SetUp keeps the test body from running, so the tests can take a working context
    // for granted.
    if (!context.emplace().ready()) GTEST_SKIP() << "no surfaceless GL context here";
    Layers::SetName(8, "Ground");
    // The camera stands 5 up and looks 25 degrees down along +Z, so the middle of its view meets
    // the ground 5 / tan 25° = 10.7 ahead, near z = 5.7. The meshes are placed around there.
    GameObject* camera = world.CreateObject("Camera");
    camera->transform().SetPosition({0, 5, -5});
    camera->transform().SetEulerAngles({25, 0, 0});
    camera->AddComponent<Camera>();
    GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({60, 0, 0});
    sun->AddComponent<Light>();
    // A mostly blue fog sets the sky apart from the meshes: its blue of 0.9 comes out as 0.9 * 255
    // = 229.5, the 230 that the sky checks expect.
    world.Get<RenderSettings>().fogColor = {0.2f, 0.3f, 0.9f, 1};
  }
  // Returns the renderer so that a test can set the layer, shadow or emission in the same
  // statement, before Draw.
  MeshRenderer* Mesh(PrimitiveType mesh, glm::vec3 at, glm::vec3 size, Color color) {
    GameObject* o = world.CreateObject("Mesh");
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(size);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->SetColor(color);
    return r;
  }
  // Takes the scene through one whole frame: step the world, size the viewport, work out what is
  // visible, build the draw list from that, draw it and read it back. Visibility needs the
  // viewport size first, because the view's shape depends on it.
  std::vector<std::uint8_t> Draw(SceneRenderer::Shading shading = SceneRenderer::Shading::Lit) {
    world.Step(1.0f / 60);
    RenderWorld& render = world.Get<RenderWorld>();
    render.SetViewportSize(kWidth, kHeight);
    render.UpdateVisibility();
    DrawList list;
    BuildDrawList(render, world.Get<RenderSettings>(), list);
    SceneRenderer renderer(shading);
    OffscreenTarget target(kWidth, kHeight);
    // The target must be bound before drawing for the pixels to land in it, and they are read back
    // before the window's framebuffer is bound again.
    target.Bind();
    renderer.Draw(list, kWidth, kHeight);
    auto pixels = target.ReadPixels();
    OffscreenTarget::BindWindow();
    return pixels;
  }
  // The pixel where a world point lands.
  static Pixel At(const std::vector<std::uint8_t>& pixels, const glm::vec3& world) {
    // The projection goes through the main camera as it stands now, so a test that moves the
    // camera must do so before Draw or the points won't match the picture.
    const glm::vec3 v = Camera::main()->WorldToViewportPoint(world);
    // Viewport y runs upwards from the bottom while the pixel rows start at the top, hence 1 - y.
    // The point has to be in view: there is no clamping, and v.x = 1 would already give column
    // 320, one past the last.
    const int x = static_cast<int>(v.x * kWidth), y = static_cast<int>((1 - v.y) * kHeight);
    // Four bytes a pixel, row by row. The middle of the view, (0.5, 0.5), is x = 160, y = 90 and
    // so byte (90 * 320 + 160) * 4 = 115840.
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
};

TEST_F(SceneDrawing, MeshesLandWhereTheCameraSeesThemLitAndShadowed) {
  Mesh(PrimitiveType::Plane, {0, 0, 10}, {4, 1, 4}, {0.5f, 0.5f, 0.5f, 1})->gameObject().layer = 8;
  Mesh(PrimitiveType::Box, {-2, 1, 4}, {1, 2, 1}, {0.9f, 0.1f, 0.1f, 1});
  Mesh(PrimitiveType::Sphere, {2.5f, 1, 4}, glm::vec3(1), {0.1f, 0.9f, 0.1f, 1});
  Mesh(PrimitiveType::Capsule, {0, 2.2f, 10}, glm::vec3(1.2f), {0.9f, 0.9f, 0.9f, 1})->castShadow = true;
  const auto pixels = Draw();

  // Points are taken on the near surfaces, since a mesh's centre is hidden inside it: the box is 1
  // deep around z = 4, so its face is at 3.5.
  const Pixel box = At(pixels, {-2, 1, 3.5f});  // its face towards the camera
  EXPECT_GT(box.r, 2 * box.g) << "the red box, on the left";
  const Pixel sphere = At(pixels, {2.5f, 1, 3.5f});
  EXPECT_GT(sphere.g, 2 * sphere.r) << "the green sphere, on the right";

  const Pixel top = At(pixels, {0, 2.6f, 9.4f});
  const Pixel underside = At(pixels, {0, 1.3f, 9.6f});
  EXPECT_GT(top.r, underside.r + 20) << "lit from above, darker below";

  // Straight below the capsule, against a point on the same plane well to the side. Both have the
  // same material, so a gap of more than 20 levels has to come from the shadow.
  const Pixel shade = At(pixels, {0, 0, 10});
  const Pixel open = At(pixels, {3, 0, 12});
  EXPECT_LT(shade.r + 20, open.r) << "the blob shadow darkens the ground under the capsule";

  const std::size_t corner = 0;  // top left: nothing but sky
  EXPECT_NEAR(pixels[corner + 2], 230, 2) << "the sky is the fog colour";
}

// The speed floor: the same triangles in the same places, in one flat colour, no shadows.
TEST_F(SceneDrawing, FloorShadingDrawsTheSameShapesInOneFlatColour) {
  // The three meshes have different colours, and the capsule casts a shadow, so any shading that
  // slipped through would show as a difference from the flat grey.
  Mesh(PrimitiveType::Plane, {0, 0, 10}, {4, 1, 4}, {0.5f, 0.9f, 0.5f, 1})->gameObject().layer = 8;
  Mesh(PrimitiveType::Box, {-2, 1, 4}, {1, 2, 1}, {0.9f, 0.1f, 0.1f, 1});
  Mesh(PrimitiveType::Capsule, {0, 2.2f, 10}, glm::vec3(1.2f), {0.1f, 0.1f, 0.9f, 1})->castShadow = true;
  const auto pixels = Draw(SceneRenderer::Shading::Floor);
  const Pixel flat{128, 128, 128};
  // The box's face, the capsule's top and underside, the ground below it and open ground: the
  // places where the lit picture differs.
  for (const glm::vec3 at : {glm::vec3(-2, 1, 3.5f), glm::vec3(0, 2.6f, 9.4f), glm::vec3(0, 1.3f, 9.6f),
                             glm::vec3(0, 0, 10), glm::vec3(3, 0, 12)}) {
    const Pixel p = At(pixels, at);
    EXPECT_NEAR(p.r, flat.r, 2) << at.x << " " << at.y << " " << at.z;
    EXPECT_NEAR(p.g, flat.g, 2) << at.x << " " << at.y << " " << at.z;
    EXPECT_NEAR(p.b, flat.b, 2) << at.x << " " << at.y << " " << at.z;
  }
  EXPECT_NEAR(pixels[2], 230, 2) << "where nothing is drawn the sky stays";
}

// Fog per vertex on a long road: along it the colour goes from the road's own near the
// camera to the fog's far away, by distance and not by where the corners happen to be.
TEST_F(SceneDrawing, ALongRoadFogsByDistanceAlongItsLength) {
  // Linear fog from 20 to 60 makes the expected grey easy to work out: at distance 40 it is (40 -
  // 20) / (60 - 20) = 0.5, or about 128 between black road and white fog.
  RenderSettings& settings = world.Get<RenderSettings>();
  settings.fogMode = FogMode::Linear;
  settings.fogStartDistance = 20;
  settings.fogEndDistance = 60;
  settings.fogColor = {1, 1, 1, 1};
  settings.ambientLight = {0, 0, 0, 1};
  world.FindObjectOfType<Light>()->intensity = 0;  // unlit: the road is black, the fog white
  Camera::main()->transform().SetPosition({0, 2, -2});
  Camera::main()->transform().SetEulerAngles({6, 0, 0});
  // The top of the road is at y = 0 and runs from z = -2 to 98. Blending fog only between its end
  // corners would give about 0.72 at z = 70, a grey of 184, and fail the last check.
  Mesh(PrimitiveType::Box, {0, -0.5f, 48}, {6, 1, 100}, {0, 0, 0, 1});
  const auto pixels = Draw();
  // The camera is at (0, 2, -2), so a road point z is sqrt((z + 2)² + 4) away: z = 8 is 10.2 away,
  // before the fog starts, and distance 40 is reached at z = sqrt(1596) - 2, about 37.95.
  const auto grey = [&](float z) { return At(pixels, {0, 0, z}).r; };
  EXPECT_LT(grey(8), 10) << "near: the road's black";
  // 40 m from the camera: halfway through the fog.
  EXPECT_NEAR(grey(std::sqrt(40.0f * 40.0f - 4.0f) - 2.0f), 128, 20);
  EXPECT_GT(grey(70), 240) << "past the fog's end: all fog";
}

TEST_F(SceneDrawing, AGlowingPartShowsItsColourInTheDark) {
  // Ambient light, fog and sun are all off, which leaves emission as the only source of colour.
  world.Get<RenderSettings>().ambientLight = {0, 0, 0, 1};
  world.Get<RenderSettings>().fog = false;
  world.FindObjectOfType<Light>()->intensity = 0;
  Mesh(PrimitiveType::Box, {-1.5f, 1, 4}, glm::vec3(1), {0.9f, 0.6f, 0.2f, 1});
  Mesh(PrimitiveType::Box, {1.5f, 1, 4}, glm::vec3(1), {0.9f, 0.6f, 0.2f, 1})->emission = 1;
  const auto pixels = Draw();
  const Pixel dark = At(pixels, {-1.5f, 1, 3.5f}), lit = At(pixels, {1.5f, 1, 3.5f});
  EXPECT_LT(dark.r, 10) << "no light, no colour";
  // Full emission shows the mesh's own colour unchanged: 0.9, 0.6 and 0.2 times 255 are 229.5, 153
  // and 51.
  EXPECT_NEAR(lit.r, 230, 3);
  EXPECT_NEAR(lit.g, 153, 3);
  EXPECT_NEAR(lit.b, 51, 3);
}

// A see-through part is blended over what lies behind it, by its alpha.
TEST_F(SceneDrawing, ASeeThroughPartTintsWhatLiesBehindIt) {
  world.Get<RenderSettings>().fog = false;
  world.FindObjectOfType<Light>()->intensity = 0;
  // Both parts glow fully with the light off, so the blend can be worked out from their plain
  // colours.
  Mesh(PrimitiveType::Box, {0, 1, 8}, {4, 2, 1}, {0.8f, 0.0f, 0.0f, 1})->emission = 1;
  // A thin pane on the way from the camera (0, 5, -5) to the red face's middle (0, 1, 7.5).
  Mesh(PrimitiveType::Box, {0, 2.2f, 3.75f}, {1, 1, 0.05f}, {0.0f, 0.0f, 1.0f, 0.5f})->emission = 1;
  const auto pixels = Draw();
  // The sight line to the red face is 0.7 of the way along at z = 3.75, at height 5 - 0.7 * 4 =
  // 2.2, the pane's middle. The one to x = 1.5 passes there at x = 1.05, clear of the pane's half
  // width of 0.5. At alpha 0.5 the red is 0.5 * 204 = 102 and the blue 0.5 * 255 = 127.5.
  const Pixel behind = At(pixels, {0, 1, 7.5f}), beside = At(pixels, {1.5f, 1, 7.5f});
  EXPECT_NEAR(behind.r, 102, 4) << "half the red behind";
  EXPECT_NEAR(behind.b, 128, 4) << "half the blue in front";
  EXPECT_NEAR(beside.r, 204, 4) << "the red alone beside it";
  EXPECT_LT(beside.b, 4);
}

// A pool of light on the ground: a see-through disc, full in the middle and gone before its
// polygon's rim, so no hard edge shows.
TEST_F(SceneDrawing, ARoundSeeThroughDiscFadesOutToItsRim) {
  world.Get<RenderSettings>().fog = false;
  world.FindObjectOfType<Light>()->intensity = 0;
  Mesh(PrimitiveType::Box, {0, -0.5f, 5}, {20, 1, 20}, {0.0f, 0.0f, 0.0f, 1})->emission = 1;
  Mesh(PrimitiveType::Cylinder, {0, 0.01f, 5}, {4, 0.01f, 4}, {1.0f, 1.0f, 0.0f, 0.5f})->emission = 1;
  const auto pixels = Draw();
  const Pixel middle = At(pixels, {0, 0.02f, 5}), halfway = At(pixels, {1.2f, 0.02f, 5});
  const Pixel nearRim = At(pixels, {1.9f, 0.02f, 5});
  EXPECT_NEAR(middle.r, 128, 4) << "half the yellow";
  EXPECT_GT(halfway.r, 8);
  EXPECT_LT(halfway.r, middle.r - 8) << "fading";
  EXPECT_LT(nearRim.r, 4) << "gone inside the rim";
}

}  // namespace
}  // namespace engine
