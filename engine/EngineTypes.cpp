#include "engine/EngineTypes.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes() {
  [[maybe_unused]] auto& registry = TypeRegistry::Instance();
}

}  // namespace engine
