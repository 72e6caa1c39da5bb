#pragma once
// The binary object serialiser: turns an object graph into one message of the
// .NET binary object-graph format ([MS-NRBF]) and back. Reading treats the bytes as
// untrusted (see GraphReader); writing produces the records the runtime's own
// formatter writes, so either side reads the other's messages.
//
//   engine::nrbf::Formatter formatter;
//   std::vector<unsigned char> bytes = formatter.Serialize(graph);
//   engine::nrbf::Graph again = formatter.Deserialize(bytes);  // throws FormatError
#include <span>
#include <vector>

#include "engine/serialization/Graph.h"
#include "engine/serialization/ReadLimits.h"

namespace engine::nrbf {

class Formatter {
 public:
  explicit Formatter(ReadLimits limits = {}) : limits_(limits) {}

  // Throws std::invalid_argument for a graph the format cannot carry.
  std::vector<unsigned char> Serialize(const Graph& graph) const;
  // Reads one message up to its end record; bytes behind it are ignored. Throws FormatError.
  Graph Deserialize(std::span<const unsigned char> message) const;

 private:
  ReadLimits limits_;
};

}  // namespace engine::nrbf
