#pragma once
// The generator's files as text: one object a line, children indented under their parent,
// so that a change to the town shows as a readable diff.
#include <deque>
#include <string>

#include "SceneNode.h"

namespace towngen {

std::string SceneText(const std::deque<SceneNode>& roots);
std::string TemplateText(const SceneNode& root);

}  // namespace towngen
