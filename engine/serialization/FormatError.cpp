/*
 * Puts the offset into the message text and also keeps it as a number for callers.
 */
#include "engine/serialization/FormatError.h"

namespace engine::nrbf {

FormatError::FormatError(const std::string& what, std::size_t offset)
    : std::runtime_error(what + " at byte " + std::to_string(offset)), offset_(offset) {}

FormatError::FormatError(const std::string& what) : std::runtime_error(what) {}

}  // namespace engine::nrbf
