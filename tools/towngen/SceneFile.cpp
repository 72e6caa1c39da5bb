/*
 * Serialises trees of scene objects to JSON text: ToJson supplies the data, while the recursive
 * Write lays out the lines and leaves the separator after each object to its caller.
 */
#include "SceneFile.h"

namespace towngen {
namespace {

void Write(std::string& out, const Json& object, int indent) {
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  if (!object.contains("children")) {
    out += pad + object.dump();
    return;
  }
  // ToJson gives each object a name, so head is never empty here and the comma before "children"
  // always follows another key.
  Json head = object;
  head.erase("children");
  std::string text = head.dump();
  text.pop_back();  // reopen the object for its children
  out += pad + text + ",\"children\":[\n";
  const Json& children = object["children"];
  for (std::size_t i = 0; i < children.size(); ++i) {
    Write(out, children[i], indent + 2);
    out += i + 1 < children.size() ? ",\n" : "\n";
  }
  out += pad + "]}";
}

}  // namespace

std::string SceneText(const std::deque<SceneNode>& roots) {
  std::string out = "{\"objects\":[\n";
  for (std::size_t i = 0; i < roots.size(); ++i) {
    Write(out, ToJson(roots[i]), 2);
    out += i + 1 < roots.size() ? ",\n" : "\n";
  }
  out += "]}\n";
  return out;
}

std::string TemplateText(const SceneNode& root) {
  std::string out;
  Write(out, ToJson(root), 0);
  return out + "\n";
}

}  // namespace towngen
