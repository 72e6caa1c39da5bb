/*
 * Creates the objects a Graph owns and finds class members by name through their layout.
 */
#include "engine/serialization/Graph.h"

#include <stdexcept>

namespace engine::nrbf {

std::optional<std::size_t> ClassLayout::IndexOf(std::string_view member) const {
  for (std::size_t i = 0; i < members.size(); ++i)
    if (members[i].name == member) return i;
  return std::nullopt;
}

const Value* ClassObject::Find(std::string_view member) const {
  const auto index = layout->IndexOf(member);
  // The values can be fewer than the layout's members, as while a GraphReader is still filling
  // them; such a member is reported as not found.
  return index && *index < values.size() ? &values[*index] : nullptr;
}

Object& Graph::Add(Object::Content content) {
  // Held by unique_ptr so that pointers to objects survive the vector's growth.
  objects_.push_back(std::make_unique<Object>(Object{std::move(content)}));
  return *objects_.back();
}

Object& Graph::AddString(std::string text) { return Add(std::move(text)); }

Object& Graph::AddClass(std::shared_ptr<const ClassLayout> layout) {
  // Counted first, because the layout pointer is moved away in the next statement.
  const std::size_t members = layout->members.size();
  return Add(ClassObject{std::move(layout), std::vector<Value>(members)});
}

Object& Graph::AddArray(MemberType elementType, std::size_t length) {
  if (length > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("array longer than the format allows");
  return Add(ArrayObject{std::move(elementType), {static_cast<std::int32_t>(length)}, std::vector<Value>(length)});
}

}  // namespace engine::nrbf
