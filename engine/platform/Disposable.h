#pragma once

namespace engine {

// Something the service container tears down when the container itself goes.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace engine
