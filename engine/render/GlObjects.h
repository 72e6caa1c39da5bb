#pragma once
// Small owners of GL objects for the renderer's own .cpp files. Private to engine/render
// and engine/window: it includes the GL loader, which no public header may. Shader
// sources are given without a #version line: the program adds the target's own (GL 3.3
// core on the desktop, OpenGL ES 3.0 = WebGL 2 in a browser).
#include <string>

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// A linked vertex + fragment program; throws std::runtime_error with the GL log on failure.
class Program {
 public:
  Program(const char* vertexSource, const char* fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

// A buffer, vertex array, texture or framebuffer name, deleted with its owner.
template <void (*Delete)(GLuint)>
class Name {
 public:
  explicit Name(GLuint id = 0) : id_(id) {}
  ~Name() {
    if (id_) Delete(id_);
  }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  Name(Name&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  GLuint get() const { return id_; }

 private:
  GLuint id_;
};

void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);

using Buffer = Name<DeleteBuffer>;
using VertexArray = Name<DeleteVertexArray>;
using Texture = Name<DeleteTexture>;
using Framebuffer = Name<DeleteFramebuffer>;
using Renderbuffer = Name<DeleteRenderbuffer>;

Buffer NewBuffer();
VertexArray NewVertexArray();
Texture NewTexture();

// Replaces a dynamic buffer's contents, growing it when needed.
void Upload(GLenum target, GLuint buffer, const void* data, std::size_t bytes, std::size_t& capacity);

}  // namespace engine::gl
