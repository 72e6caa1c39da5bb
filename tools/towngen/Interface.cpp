// The on-screen controls, the same as in the Playground; the HUD's canvas draws above them.
#include "Builders.h"

namespace towngen {

void AddInterface(Town& town) { town.roots.push_back(Instance("TouchControls", "TouchControls", glm::vec3(0.0f))); }

}  // namespace towngen
