#pragma once
// A framebuffer of a fixed size outside the window, for screenshots of an exact size
// whatever the window is. Needs a current GL context for its whole life.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);  // throws std::runtime_error if GL refuses it
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Drawing goes here until the window's framebuffer is bound again.
  void Bind();
  static void BindWindow();
  // RGBA, 4 bytes a pixel, rows from the top.
  std::vector<std::uint8_t> ReadPixels() const;

 private:
  struct Names;
  int width_;
  int height_;
  std::unique_ptr<Names> names_;
};

// The picture formats a file name can ask for: ".jpg" or ".jpeg" (any case) for JPEG,
// ".png" for PNG; anything else is none.
enum class ImageFormat { None, Png, Jpeg };
ImageFormat ImageFormatOf(const std::string& path);

// Writes RGBA pixels (rows from the top) in the format the name asks for; false if it
// asks for none or the file cannot be written.
bool WriteImage(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
