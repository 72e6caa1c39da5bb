/*
 * Draws a frame from a DrawList with instanced GL calls. Construction uploads each primitive's
 * vertices and indices once, near and far versions, and records the attribute layouts in vertex
 * arrays; Draw then refills the instance buffers and draws opaque meshes, far meshes, shadows and
 * see-through meshes, in that order. The shader sources are joined from shared text and #defines,
 * and the lit programs of a fog mode are built when a draw first asks for them. Passes share GL
 * state (program in use, blending, depth writes), so each one must set and restore what the next
 * relies on.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/GlObjects.h"

namespace engine {
namespace {

// Lighting and fog are worked out per vertex: the models are flat-shaded, so a face's normal
// is the same at its corners, and the software rasteriser of a small machine has little time
// per pixel. Big flat meshes come split into cells (see DrawList), so fog per vertex holds.
// Each fog mode is a program of its own: FOG_MODE is -1 (off), 0 linear, 1 exponential,
// 2 exponential squared.
constexpr const char* kFog = R"(
uniform vec3 uCamera;
uniform vec3 uFog;      // density, start, end
float FogAmount(vec3 world) {
  float d = length(world - uCamera);
#if FOG_MODE == 0
  return uFog.z > uFog.y ? clamp((d - uFog.y) / (uFog.z - uFog.y), 0.0, 1.0) : step(uFog.z, d);
#elif FOG_MODE == 1
  return 1.0 - exp(-uFog.x * d);
#elif FOG_MODE == 2
  return 1.0 - exp(-(uFog.x * d) * (uFog.x * d));
#else
  return 0.0;
#endif
}
)";

// A mat4 attribute takes four locations, so aModel fills 2 to 5 and the colour starts at 6. Normal
// example: with an x scale of 2, scale2.x is 4, and m times n/4 leaves n.x at 2/4 = 1/2, the
// inverse scale; the 1e-8 floor avoids dividing by zero on a flattened axis. Ambient runs from
// uGround for a normal pointing down to uSky for one pointing up. An emission of 1 gives the plain
// colour without lighting, though fog still covers it.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aEmission;
uniform mat4 uViewProjection;
uniform vec3 uToLight;  // unit length
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uFogColor;
COLOUR_INTERPOLATION out vec3 vColor;
flat out float vAlpha;
#ifdef SOFT_EDGES
out vec2 vAcross;  // the mesh's own x and z: 0.5 out at a round mesh's rim
#endif
void main() {
#ifdef SOFT_EDGES
  vAcross = aPosition.xz;
#endif
  vec4 world = aModel * vec4(aPosition, 1.0);
  mat3 m = mat3(aModel);
  // The normal matrix of rotation x scale: rotate, and divide by the scale (squared, as m scales once).
  vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vec3 n = normalize(m * (aNormal / max(scale2, vec3(1e-8))));
  vec3 toEye = normalize(uCamera - world.xyz);
  float diffuse = max(dot(n, uToLight), 0.0);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  // A thin bright edge on the sunlit side lifts shapes off the background.
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  edge *= edge;
  float rim = edge * edge * (0.15 + 0.35 * diffuse);
  vec3 lit = mix(aColor.rgb * (ambient + uLightColor * diffuse) + rim * (uSky + uLightColor) * 0.25, aColor.rgb, aEmission);
  vColor = mix(lit, uFogColor, FogAmount(world.xyz));
  vAlpha = aColor.a;
  gl_Position = uViewProjection * world;
}
)";

// With uSoftEdge at 0 the alpha stays as it came; at 1 it holds up to radius 0.2, is halved at
// 0.34 and is gone at 0.48. Both stages need the same SOFT_EDGES setting, since vAcross must be
// written by the vertex stage to be read here.
constexpr const char* kMeshFragment = R"(
COLOUR_INTERPOLATION in vec3 vColor;
flat in float vAlpha;
out vec4 fragment;
#ifdef SOFT_EDGES
in vec2 vAcross;
uniform float uSoftEdge;  // 1 for round see-through meshes (pools of light): fade out to the rim
void main() {
  // Gone a little inside the rim's corners (16 segments: the edges' middles lie at 0.49).
  float edge = 1.0 - uSoftEdge * smoothstep(0.2, 0.48, length(vAcross));
  fragment = vec4(vColor, vAlpha * edge);
}
#else
void main() { fragment = vec4(vColor, vAlpha); }
#endif
)";

// Lays a level square around the disc's centre, reaching one radius each way. Fog lowers the
// opacity instead of tinting the black: an opacity of 0.8 under 0.75 fog comes out as 0.2, so
// distant shadows fade away.
constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aDisc;      // centre, radius
layout(location = 2) in float aOpacity;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vOpacity;
void main() {
  vec3 world = aDisc.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aDisc.w;
  vCorner = aCorner;
  vOpacity = aOpacity * (1.0 - FogAmount(world));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The length of vCorner is 1 in the middle of a side and about 1.41 at a corner, so the fade to
// zero at 1 makes the square look round. The shadow is at full strength up to 0.35.
constexpr const char* kShadowFragment = R"(
in vec2 vCorner;
in float vOpacity;
out vec4 fragment;
void main() {
  float r = length(vCorner);
  fragment = vec4(0.0, 0.0, 0.0, vOpacity * (1.0 - smoothstep(0.35, 1.0, r)));
}
)";

// The floor: the same vertices placed on screen, one colour, nothing worked out.
constexpr const char* kFloorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

// The alpha counts only while Draw has blending on, in the see-through pass, where it makes the
// rasteriser do a real blend.
constexpr const char* kFloorFragment = R"(
out vec4 fragment;
void main() { fragment = vec4(0.5, 0.5, 0.5, 0.5); }
)";

// Sizes the programs array; a fog mode sits at index mode + 1, so off (-1) is at 0.
constexpr int kFogModes = 4;  // off and the three FogModes

// COLOUR_INTERPOLATION is empty (smooth) or flat: one colour per triangle spares the
// rasteriser interpolating it per pixel.
// See-through meshes are the ones with soft edges (SOFT_EDGES).
std::string Defines(bool seeThrough) {
  // For see-through this gives two lines, COLOUR_INTERPOLATION defined as flat and SOFT_EDGES
  // defined; otherwise the first macro is defined as nothing, so the qualifier drops out of the
  // shader.
  return std::string("#define COLOUR_INTERPOLATION ") + (seeThrough ? "flat\n#define SOFT_EDGES" : "") + "\n";
}
std::string VertexSource(const char* body, int fogMode, bool seeThrough = false) {
  // The order matters: FOG_MODE must be defined before the #if tests in kFog, and kFog must
  // precede the body, which calls FogAmount and uses uCamera without declaring them.
  return Defines(seeThrough) + "#define FOG_MODE " + std::to_string(fogMode) + "\n" + kFog + body;
}
// No fog text goes in here, as the fragment stages only receive results worked out per vertex.
std::string FragmentSource(const char* body, bool seeThrough = false) { return Defines(seeThrough) + body; }

// The programs of one fog mode: meshes, see-through meshes and shadows. See-through
// surfaces (the lamps' light on the ground) are blended, dearest per pixel on a software
// rasteriser, and so faint that a colour per triangle does not show.
struct FogPrograms {
  gl::Program mesh;
  gl::Program seeThrough;
  gl::Program shadow;
  // Both stages of a program get the same seeThrough value, which keeps their shared variables and
  // interpolation qualifiers matched.
  explicit FogPrograms(int fogMode)
      : mesh(VertexSource(kMeshVertex, fogMode).c_str(), FragmentSource(kMeshFragment).c_str()),
        seeThrough(VertexSource(kMeshVertex, fogMode, true).c_str(), FragmentSource(kMeshFragment, true).c_str()),
        shadow(VertexSource(kShadowVertex, fogMode).c_str(), FragmentSource(kShadowFragment).c_str()) {}
};

// The buffers of one primitive. The vertex array remembers the layouts and the index buffer, so
// binding it is enough to draw.
struct MeshBuffers {
  gl::VertexArray vao = gl::NewVertexArray();
  gl::Buffer vertices = gl::NewBuffer();
  gl::Buffer indices = gl::NewBuffer();
  gl::Buffer instances = gl::NewBuffer();
  // Tracks the instances buffer alone and goes to gl::Upload with it, so it must not be shared
  // between buffers.
  std::size_t instanceCapacity = 0;
  GLsizei indexCount = 0;
};

// Interleaved as the GPU reads it; BuildMesh takes stride and offsets from this struct, so a new
// member needs an attribute only if a shader reads it.
struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// Works on the bound vertex array and the buffer now bound to GL_ARRAY_BUFFER, so bind both first.
// The offset is in bytes within that buffer, passed as a pointer because the GL call demands one.
void InstanceAttribute(GLuint location, GLint size, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  // Divisor 1 moves the attribute on once per instance, not once per vertex.
  glVertexAttribDivisor(location, 1);
}

// Needs a normal for each position. Indices are 16 bits wide, matching GL_UNSIGNED_SHORT in
// DrawMeshes, so a mesh can address at most 65536 vertices.
void BuildMesh(MeshBuffers& mesh, const MeshData& data) {
  std::vector<Vertex> vertices(data.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {data.positions[i], data.normals[i]};
  glBindVertexArray(mesh.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  // The index buffer binding is stored in the vertex array, so this must happen while that array
  // is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  // Attributes 0 and 1 keep the vertices buffer they were set up with; those set from here on read
  // the instances buffer. It holds no data yet, which is fine, since only the buffer's name and
  // the layout are recorded.
  glBindBuffer(GL_ARRAY_BUFFER, mesh.instances.get());
  // One vec4 per matrix column: column 3 goes to location 5, 48 bytes into the model matrix.
  for (GLuint column = 0; column < 4; ++column)
    InstanceAttribute(2 + column, 4, sizeof(MeshInstance), offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
  InstanceAttribute(6, 4, sizeof(MeshInstance), offsetof(MeshInstance, color));
  InstanceAttribute(7, 1, sizeof(MeshInstance), offsetof(MeshInstance, emission));
  glBindVertexArray(0);
}

}  // namespace

// Holds the GL objects and the programs built so far; Draw calls its methods in a fixed order.
struct SceneRenderer::Impl {
  Shading shading;
  // Set only for Shading::Floor; the drawing methods test this pointer to tell which shading they
  // are in.
  std::unique_ptr<gl::Program> floorProgram;
  std::array<std::unique_ptr<FogPrograms>, kFogModes> programs;  // built when a fog mode is first drawn
  using Meshes = std::array<MeshBuffers, static_cast<std::size_t>(PrimitiveType::Count)>;
  // Indexed by the value of PrimitiveType, like the batches of the DrawList. The opaque and
  // see-through passes both draw from these, each uploading its own instances just before drawing.
  Meshes meshes;
  Meshes farMeshes;
  gl::VertexArray shadowVao = gl::NewVertexArray();
  gl::Buffer shadowCorners = gl::NewBuffer();
  gl::Buffer shadowInstances = gl::NewBuffer();
  std::size_t shadowCapacity = 0;

  explicit Impl(Shading shading_) : shading(shading_) {
    if (shading == Shading::Floor) floorProgram = std::make_unique<gl::Program>(kFloorVertex, kFloorFragment);
    for (std::size_t i = 0; i < meshes.size(); ++i) {
      BuildMesh(meshes[i], PrimitiveMesh(static_cast<PrimitiveType>(i)));
      BuildMesh(farMeshes[i], PrimitiveMeshFar(static_cast<PrimitiveType>(i)));
    }
    // In strip order: the corners 0, 1, 2 and then 1, 2, 3 make the two triangles that cover the
    // square.
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    glBindVertexArray(shadowVao.get());
    glBindBuffer(GL_ARRAY_BUFFER, shadowCorners.get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances.get());
    // Reads four floats starting at center, which the shader takes as centre and radius, so the
    // radius must directly follow the centre in ShadowDisc.
    InstanceAttribute(1, 4, sizeof(ShadowDisc), offsetof(ShadowDisc, center));
    InstanceAttribute(2, 1, sizeof(ShadowDisc), offsetof(ShadowDisc, opacity));
    glBindVertexArray(0);
  }

  FogPrograms& ProgramsFor(const DrawList& list) {
    // Mode -1 gives index 0 and mode 2 gives 3; a value outside the range is clamped, so 7 would
    // also give 3. The program is then built for index - 1, never for the raw value.
    const auto index = static_cast<std::size_t>(std::clamp(list.fogMode + 1, 0, kFogModes - 1));
    if (!programs[index]) programs[index] = std::make_unique<FogPrograms>(static_cast<int>(index) - 1);
    return *programs[index];
  }

  // The program must already be in use, because glUniform calls write to the current one.
  void SetFrameUniforms(const gl::Program& program, const DrawList& list) const {
    const glm::mat4 viewProjection = list.projection * list.view;
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.Uniform("uCamera"), 1, glm::value_ptr(list.cameraPosition));
    glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(list.fogColor));
    glUniform3f(program.Uniform("uFog"), list.fogDensity, list.fogStart, list.fogEnd);
  }

  void UseMeshProgram(const DrawList& list, bool seeThrough = false) {
    // The floor program has a single uniform and serves see-through meshes too, so seeThrough is
    // ignored here.
    if (floorProgram) {
      floorProgram->Use();
      const glm::mat4 viewProjection = list.projection * list.view;
      glUniformMatrix4fv(floorProgram->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
      return;
    }
    const gl::Program& meshProgram = seeThrough ? ProgramsFor(list).seeThrough : ProgramsFor(list).mesh;
    meshProgram.Use();
    SetFrameUniforms(meshProgram, list);
    // The list gives the direction the light travels, while the shader wants the way towards it.
    // It must not be zero, as normalising it would give NaN.
    const glm::vec3 toLight = -glm::normalize(list.lightDirection);
    glUniform3fv(meshProgram.Uniform("uToLight"), 1, glm::value_ptr(toLight));
    glUniform3fv(meshProgram.Uniform("uLightColor"), 1, glm::value_ptr(list.lightColor));
    glUniform3fv(meshProgram.Uniform("uSky"), 1, glm::value_ptr(list.ambientSky));
    glUniform3fv(meshProgram.Uniform("uGround"), 1, glm::value_ptr(list.ambientGround));
  }

  // Round things first: they mostly stand on floors and before walls (people, trees, a rug on
  // the shop's floor), so the boxes drawn after fail the depth test where they hide them
  // instead of being drawn over.
  static constexpr std::array kDrawOrder = {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule,
                                            PrimitiveType::Cone,   PrimitiveType::Box,      PrimitiveType::Plane,
                                            PrimitiveType::Wedge,  PrimitiveType::Roof};
  // A primitive type added to the enum without a place in the draw order stops the build here
  // instead of going undrawn.
  static_assert(kDrawOrder.size() == static_cast<std::size_t>(PrimitiveType::Count));

  // softEdges: the program in use has uSoftEdge, set for each mesh (round flat ones fade out to their rim).
  void DrawMeshes(const DrawList::Batches& batches, Meshes& from, const gl::Program* softEdges = nullptr) {
    // The caller has already chosen the program, blending and depth state; this loop changes only
    // buffers, vertex arrays and uSoftEdge.
    for (const PrimitiveType type : kDrawOrder) {
      const auto i = static_cast<std::size_t>(type);
      const auto& batch = batches[i];
      if (batch.empty()) continue;
      // Only cylinders fade; the other types must be reset to 0, since a uniform keeps its value
      // from one draw to the next.
      if (softEdges) glUniform1f(softEdges->Uniform("uSoftEdge"), type == PrimitiveType::Cylinder ? 1.0f : 0.0f);
      MeshBuffers& mesh = from[i];
      gl::Upload(GL_ARRAY_BUFFER, mesh.instances.get(), batch.data(), batch.size() * sizeof(MeshInstance),
                 mesh.instanceCapacity);
      glBindVertexArray(mesh.vao.get());
      // The null pointer is an offset of 0 into the index buffer stored in the vertex array.
      glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                              static_cast<GLsizei>(batch.size()));
    }
  }

  void DrawShadows(const DrawList& list) {
    // The floor measure leaves shadows out, and an empty list skips building or switching
    // programs.
    if (list.shadows.empty() || floorProgram) return;
    const gl::Program& shadowProgram = ProgramsFor(list).shadow;
    shadowProgram.Use();
    SetFrameUniforms(shadowProgram, list);
    gl::Upload(GL_ARRAY_BUFFER, shadowInstances.get(), list.shadows.data(), list.shadows.size() * sizeof(ShadowDisc),
               shadowCapacity);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so nearer objects hide a shadow, but discs do not write depth and so
    // overlapping ones all darken the ground.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the discs towards the viewer, so that they win the depth test against
    // the ground they lie on.
    glPolygonOffset(-1.0f, -4.0f);
    // The square shows whichever way its strip winds on screen.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(shadowVao.get());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(list.shadows.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Must be restored, as glClear obeys the depth mask and the next frame's depth would otherwise
    // stay uncleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
};

SceneRenderer::SceneRenderer(Shading shading) : impl_(std::make_unique<Impl>(shading)) {}
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(const DrawList& list, int width, int height) {
  glViewport(0, 0, width, height);
  // Without a camera the frame is cleared to black and nothing is drawn. The alpha of clearColor
  // is not used; the target is cleared to 1.
  const glm::vec4 clear = list.hasCamera ? list.clearColor : glm::vec4(0, 0, 0, 1);
  glClearColor(clear.x, clear.y, clear.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!list.hasCamera) return;
  glEnable(GL_DEPTH_TEST);
  // Surfaces at equal depth pass, so the one drawn later shows.
  glDepthFunc(GL_LEQUAL);
  // Meshes wind outwards in the engine's left-handed frame; the view's Z flip mirrors them.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  impl_->UseMeshProgram(list);
  impl_->DrawMeshes(list.batches, impl_->meshes);
  impl_->DrawMeshes(list.far, impl_->farMeshes);
  impl_->DrawShadows(list);
  // The program switch and state changes are skipped when every see-through batch is empty.
  if (std::any_of(list.transparent.begin(), list.transparent.end(), [](const auto& b) { return !b.empty(); })) {
    // See-through surfaces last, over the shadows, without hiding what lies behind them.
    impl_->UseMeshProgram(list, true);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // The pointer names the program that UseMeshProgram has just put in use; it is null for the
    // floor program, which has no uSoftEdge.
    impl_->DrawMeshes(list.transparent, impl_->meshes,
                      impl_->floorProgram ? nullptr : &impl_->ProgramsFor(list).seeThrough);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // Keeps later buffer and attribute calls from altering the last mesh's vertex array.
  glBindVertexArray(0);
}

}  // namespace engine
