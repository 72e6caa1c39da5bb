/*
 * Creates, checks and deletes the GL objects behind the renderer's owner types. Program compiles
 * two shaders and links them, with Check turning a failed status into an exception that carries
 * GL's log. The New functions wrap fresh names in their owners, and Upload refills a buffer whose
 * capacity the caller keeps. All of it needs a current GL context, destructors included.
 */
#include "engine/render/GlObjects.h"

#include <stdexcept>
#include <vector>

namespace engine::gl {
namespace {

// Throws with the object's log unless its status holds; deletes it first.
template <class GetIv, class GetLog, class Delete>
void Check(GLuint id, GLenum status, GetIv getIv, GetLog getLog, Delete remove, const char* what) {
  GLint ok = 0;
  getIv(id, status, &ok);
  if (ok) return;
  GLint length = 0;
  getIv(id, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so the message ends properly even when GL has no log.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  getLog(id, length, nullptr, log.data());
  remove(id);
  throw std::runtime_error(std::string(what) + log.data());
}

// Each program has one source for every target; only this first part differs.
#if defined(__EMSCRIPTEN__)
constexpr const char* kPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
constexpr const char* kPrelude = "#version 330 core\n";
#endif

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // GLSL requires #version ahead of other code, so the prelude is the first part. The null lengths
  // below mean both strings are zero-terminated.
  const char* parts[] = {kPrelude, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, "shader does not compile: ");
  return shader;
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  // The vertex shader has no owner object yet, so it is deleted by hand if the fragment shader
  // fails.
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion and goes when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  // A throwing constructor does not run ~Program, so Check has to delete the program itself.
  Check(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, "shaders do not link: ");
}

Program::~Program() { glDeleteProgram(id_); }

void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void DeleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }

Buffer NewBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return Buffer(id);
}

VertexArray NewVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return VertexArray(id);
}

Texture NewTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return Texture(id);
}

// Leaves the buffer bound to target. Capacity must describe this same buffer and start at 0 for a
// new one. Growth at least doubles it to keep reallocations rare: from 1000, a need of 1200 gives
// 2000 and a need of 5000 gives 5000.
void Upload(GLenum target, GLuint buffer, const void* data, std::size_t bytes, std::size_t& capacity) {
  glBindBuffer(target, buffer);
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine::gl
