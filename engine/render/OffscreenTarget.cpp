/*
 * Draws into a colour and a depth renderbuffer instead of the window, reads the picture back as
 * RGBA bytes and writes such bytes to PNG or JPEG files. The constructor allocates and checks the
 * framebuffer; a caller then calls Bind, draws, and calls ReadPixels, whose result fits WriteImage
 * as it is. Bind and BindWindow change the context's binding, so drawing goes wherever the last of
 * them pointed.
 */
#include "engine/render/OffscreenTarget.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/render/GlObjects.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

// Defined here so that the header needs no GL types.
struct OffscreenTarget::Names {
  gl::Framebuffer framebuffer;
  gl::Renderbuffer color;
  gl::Renderbuffer depth;
};

namespace {
// Leaves the new renderbuffer bound and returns a bare id, which the caller must wrap.
GLuint NewRenderbuffer(GLenum format, int width, int height) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  return id;
}
}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::runtime_error("offscreen target: empty size");
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  names_.reset(new Names{gl::Framebuffer(framebuffer), gl::Renderbuffer(NewRenderbuffer(GL_RGBA8, width, height)),
                         gl::Renderbuffer(NewRenderbuffer(GL_DEPTH_COMPONENT24, width, height))});
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, names_->color.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, names_->depth.get());
  // The check applies to the framebuffer bound now, so it must come before BindWindow; unbinding
  // before the throw keeps a refused target from staying bound.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  BindWindow();
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("offscreen target: framebuffer incomplete (" + std::to_string(status) + ")");
}

// Stands here because unique_ptr needs the complete Names to delete it.
OffscreenTarget::~OffscreenTarget() = default;

void OffscreenTarget::Bind() { glBindFramebuffer(GL_FRAMEBUFFER, names_->framebuffer.get()); }
void OffscreenTarget::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// GL hands rows over from the bottom, so they are copied in reverse: with height 3, output row 0
// comes from row 2. Only the read binding is changed, and it is left at the window.
std::vector<std::uint8_t> OffscreenTarget::ReadPixels() const {
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> upsideDown(row * static_cast<std::size_t>(height_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, names_->framebuffer.get());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<std::uint8_t> pixels(upsideDown.size());
  for (int y = 0; y < height_; ++y)
    std::copy_n(upsideDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height_ - 1 - y)), row,
                pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  // Blending leaves the alpha channel meaningless; the picture is opaque.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

ImageFormat ImageFormatOf(const std::string& path) {
  const auto dot = path.find_last_of('.');
  // A dot with a slash after it belongs to a folder: "shots.v2/frame" has no extension.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return ImageFormat::None;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "png") return ImageFormat::Png;
  if (extension == "jpg" || extension == "jpeg") return ImageFormat::Jpeg;
  return ImageFormat::None;
}

bool WriteImage(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // The encoders read width * 4 bytes for each row, so the size must match exactly: 2 x 2 pixels
  // need 16 bytes.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return false;
  constexpr int kJpegQuality = 92;
  switch (ImageFormatOf(path)) {
    case ImageFormat::Png:
      return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
    case ImageFormat::Jpeg:
      return stbi_write_jpg(path.c_str(), width, height, 4, rgba.data(), kJpegQuality) != 0;
    case ImageFormat::None:
      break;
  }
  return false;
}

}  // namespace engine
