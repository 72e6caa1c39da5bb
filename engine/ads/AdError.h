#pragma once
// Why an advertisement did not load or show.
#include <string>

namespace engine {

enum class AdErrorCode {
  Internal,        // the network failed to show a loaded ad
  InvalidRequest,  // no ad unit id
  NetworkError,    // the request did not reach the network
  NoFill,          // the network had no ad to give
  NotReady,        // shown before loading, twice, or after Destroy
  AlreadyShowing,  // another full-screen ad is on screen
};

struct AdError {
  AdErrorCode code = AdErrorCode::Internal;
  std::string message;
};

}  // namespace engine
