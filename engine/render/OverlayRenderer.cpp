/*
 * Turns a batch of pixel-space triangles into GL draw calls, using one shader for textured quads
 * and a cheaper one for plain colour. The constructor sets up the vertex layout and makes texture
 * 0; CreateTexture appends further textures and returns their indices as handles. Draw uploads all
 * the vertices at once, then walks the runs in order, switching program and blending only where a
 * run differs from the one before.
 */
#include "engine/render/OverlayRenderer.h"

#include <cstddef>
#include <stdexcept>

#include "engine/render/GlObjects.h"

namespace engine {
namespace {

// Maps pixels from the top left to clip space, turning y over: in a 200 x 100 view, pixel (50, 25)
// lands at (-0.5, 0.5).
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uViewSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewSize.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragment;
void main() { fragment = texture(uTexture, vUv) * vColor; }
)";

// Plain rectangles (texture 0) skip the texture fetch: most of the interface's pixels.
constexpr const char* kPlainFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;
void main() { fragment = vColor; }
)";

}  // namespace

struct OverlayRenderer::Impl {
  gl::Program program{kVertex, kFragment};
  gl::Program plainProgram{kVertex, kPlainFragment};
  gl::VertexArray vao = gl::NewVertexArray();
  gl::Buffer vertices = gl::NewBuffer();
  std::size_t capacity = 0;
  std::vector<gl::Texture> textures;  // index = OverlayTexture

  // glVertexAttribPointer records the buffer bound at the time of the call, so the vertex buffer
  // must be bound first; Draw then needs only the vertex array. Sizes and offsets must follow
  // OverlayVertex.
  Impl() {
    glBindVertexArray(vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
    const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                            reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(OverlayVertex, position));
    attribute(1, 2, offsetof(OverlayVertex, uv));
    attribute(2, 4, offsetof(OverlayVertex, color));
    glBindVertexArray(0);
  }
};

OverlayRenderer::OverlayRenderer() : impl_(std::make_unique<Impl>()) {
  // Must be the first texture made, since handles are indices and Draw treats 0 as plain.
  CreateTexture(1, 1, {255, 255, 255, 255});  // texture 0: plain white, for rectangles
}

OverlayRenderer::~OverlayRenderer() = default;

// Throws std::invalid_argument on an empty size or a wrong byte count, before any GL call.
// Textures are only ever appended, so a handle stays valid as long as the renderer.
OverlayTexture OverlayRenderer::CreateTexture(int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    throw std::invalid_argument("overlay texture: pixel data does not match its size");
  gl::Texture texture = gl::NewTexture();
  glBindTexture(GL_TEXTURE_2D, texture.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // Bilinear without mipmaps: the interface draws its pictures near their own size, and
  // trilinear filtering costs a software rasteriser dearly over a large part of the screen.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping keeps bilinear filtering from mixing in the opposite edge at the border of a picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  impl_->textures.push_back(std::move(texture));
  return static_cast<OverlayTexture>(impl_->textures.size() - 1);
}

// Width and height set both the viewport and the pixel scale. Depth test, culling and blending are
// all off on return, so later 3D drawing must switch on what it needs.
void OverlayRenderer::Draw(const OverlayBatch& batch, int width, int height) {
  if (batch.draws().empty()) return;
  Impl& d = *impl_;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The order matters: the textured program comes last and stays in use, which the uTexture call
  // and the starting value of current below rely on.
  for (const gl::Program* program : {&d.plainProgram, &d.program}) {
    program->Use();
    glUniform2f(program->Uniform("uViewSize"), static_cast<float>(width), static_cast<float>(height));
  }
  glUniform1i(d.program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  const gl::Program* current = &d.program;
  bool blending = true;
  gl::Upload(GL_ARRAY_BUFFER, d.vertices.get(), batch.vertices().data(),
             batch.vertices().size() * sizeof(OverlayVertex), d.capacity);
  glBindVertexArray(d.vao.get());
  for (const OverlayDraw& draw : batch.draws()) {
    // A handle that was never made falls back to 0, so its run is drawn in its vertex colours
    // alone.
    const std::size_t texture = draw.texture < d.textures.size() ? draw.texture : 0;
    const gl::Program* wanted = texture == 0 ? &d.plainProgram : &d.program;
    if (wanted != current) {
      wanted->Use();
      current = wanted;
    }
    if (draw.blended != blending) {
      blending = draw.blended;
      if (blending)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
    }
    // The plain shader samples nothing, so texture 0 need not be bound.
    if (texture != 0) glBindTexture(GL_TEXTURE_2D, d.textures[texture].get());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.firstVertex), static_cast<GLsizei>(draw.vertexCount));
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine
