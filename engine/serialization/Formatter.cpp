/*
 * Each call makes its own reader or writer, so nothing but the limits carries over between
 * messages.
 */
#include "engine/serialization/Formatter.h"

#include "engine/serialization/GraphReader.h"
#include "engine/serialization/GraphWriter.h"

namespace engine::nrbf {

std::vector<unsigned char> Formatter::Serialize(const Graph& graph) const { return GraphWriter().Write(graph); }

Graph Formatter::Deserialize(std::span<const unsigned char> message) const {
  return GraphReader(message, limits_).Read();
}

}  // namespace engine::nrbf
