#pragma once
// What the readers of the binary object-graph format throw for input they cannot
// accept: a bad or truncated record, a broken reference, a limit passed, or a graph
// that does not have the shape its reader expects.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine::nrbf {

class FormatError : public std::runtime_error {
 public:
  // A fault in the bytes; the message ends with "at byte <offset>".
  FormatError(const std::string& what, std::size_t offset);
  // A fault in the shape of a graph that was read without fault.
  explicit FormatError(const std::string& what);

  std::optional<std::size_t> Offset() const { return offset_; }

 private:
  std::optional<std::size_t> offset_;
};

}  // namespace engine::nrbf
