#pragma once
// ENGINE_ASSERT(condition, message): an invariant the code relies on, such as a sibling
// component a component cannot work without, or an index the code itself keeps in range.
// Not for bad data or player input, which get clear errors. In debug builds a failed one
// prints the condition, the message, the file and the line, and aborts; in release builds
// (NDEBUG) the condition is not evaluated at all.
//
//   rb = GetComponent<engine::Rigidbody>();
//   ENGINE_ASSERT(rb, "the cat's object has a Rigidbody");

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace engine::detail

#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) static_cast<void>(sizeof(static_cast<bool>(condition)))
#else
#define ENGINE_ASSERT(condition, message)              \
  (static_cast<bool>(condition) ? static_cast<void>(0) \
                                : ::engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif
