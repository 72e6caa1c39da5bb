#pragma once
// The generator's files as text: one object a line, children indented under their parent,
// so that a change to the town shows as a readable diff.
#include <string>
#include <vector>

#include "SceneNode.h"

namespace towngen {

std::string SceneText(const std::vector<SceneNode>& roots);
std::string TemplateText(const SceneNode& root);

}  // namespace towngen
