#pragma once
// The interface's opaque parts drawn over nothing before them (cover) are drawn before the
// scene and leave kCoveredStencil in the stencil buffer; the scene draws only where the
// stencil is still clear, so its pixels under them are never shaded only to be covered.
namespace engine {

inline constexpr int kCoveredStencil = 1;

}  // namespace engine
