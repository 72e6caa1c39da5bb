/*
 * Builds game objects from a scene or template file. Both entry points take one Builder through
 * the same order: Parse, Build, Finish, Take. Build recurses through the JSON, creating objects
 * and components, and parks references to other objects in deferred_; Finish resolves them once
 * the whole tree exists, then checks required fields. The Builder is also the LoadContext passed
 * to field loaders, and its objectPath_ and field_ track the place being read for error messages.
 * It owns the objects until Take, so a failed load destroys what it built.
 */
#include "engine/scene/ObjectBuilder.h"

#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/DataReader.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

// A top-level object has depth 0, so depth 64 is still built and 65 fails. This bounds the
// recursion in Build.
constexpr int kMaxDepth = 64;

const std::set<std::string, std::less<>> kTransformKeys = {"position", "rotation", "scale"};
// Metres and factors far beyond the town whose sums and products the physics can still take.
constexpr float kMaxPosition = 100000.0f;
constexpr float kMaxScale = 10000.0f;

class Builder final : public LoadContext {
 public:
  Builder(Assets& assets, std::string file) : assets_(assets), file_(std::move(file)) {}

  Json Parse() { return ParseJson(ReadSceneDataFile(file_)); }

  GameObject* Build(const Json& j, GameObject* parent, const std::string& parentPath, int depth) {
    // The object's own name is not known yet, so errors until then point at the parent. field_ is
    // cleared because the parent's loop left it on "children".
    objectPath_ = parentPath;
    field_.clear();
    if (depth > kMaxDepth) Fail("objects nested too deeply");
    if (!j.is_object()) Fail("an object must be a JSON object");
    const std::string name =
        j.contains("name") ? ReadKey(j, "name", [&](const Json& v) { return ReadString(v); }) : std::string();
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    objectPath_ = path;
    RefuseUnknownKeys(j, {"name", "id", "tag", "layer", "active", "transform", "components", "children", "template"});

    GameObject* object = nullptr;
    if (j.contains("template")) {
      field_ = "template";
      const Template* original = ReadTemplateName(j.at("template"));
      auto copy = CloneTree(original->root());
      // CloneTree has to return the root first. The pointer survives the move into objects_ below,
      // since moving a unique_ptr does not move its object.
      object = copy.front().get();
      if (!j.contains("name")) object->name = original->root().name;
      for (auto& o : copy) objects_.push_back(std::move(o));
    } else {
      if (!j.contains("name")) Fail("an object needs a name");
      objects_.push_back(std::make_unique<GameObject>(name));
      object = objects_.back().get();
    }
    if (j.contains("name")) object->name = name;
    if (parent)
      object->transform().SetParent(&parent->transform(), false);
    else
      roots_.push_back(object);

    if (j.contains("id")) {
      const std::string id = ReadKey(j, "id", [&](const Json& v) { return ReadString(v); });
      // ids_ is filled only from this file's JSON, so ids written in a template's own file neither
      // clash here nor can be looked up.
      if (!ids_.emplace(id, object).second) Fail("id '" + id + "' is used twice");
    }
    if (j.contains("tag")) object->tag = ReadKey(j, "tag", [&](const Json& v) { return ReadString(v); });
    if (j.contains("layer")) object->layer = ReadKey(j, "layer", [&](const Json& v) { return ReadLayer(v); });
    if (j.contains("active")) object->SetActive(ReadKey(j, "active", [&](const Json& v) { return ReadBool(v); }));
    if (j.contains("transform")) ReadTransform(j.at("transform"), object->transform());
    if (j.contains("components")) {
      field_ = "components";
      const Json& list = j.at("components");
      for (std::size_t i = 0; i < ArraySize(list); ++i) BuildComponent(*object, list[i]);
    }
    if (j.contains("children")) {
      field_ = "children";
      const Json& children = j.at("children");
      for (std::size_t i = 0; i < ArraySize(children); ++i) Build(children[i], object, path, depth + 1);
    }
    return object;
  }

  // Runs a load; an error of the JSON library or of the file system anywhere in it is
  // bad data at the place being read.
  template <class Fn>
  auto Guarded(Fn&& load) {
    try {
      return load();
    } catch (const Json::exception& e) {
      // objectPath_ and field_ are members, so they still hold the place reached when load threw.
      Fail(e.what());
    } catch (const std::filesystem::filesystem_error& e) {
      Fail(e.what());
    }
  }

  // References resolved, then every reference its component requires checked.
  void Finish() {
    ResolveReferences();
    CheckRequiredReferences();
  }

  // Runs after the tree is built, so a reference may name an object that comes later in the file.
  // The saved path and field are put back first, so a failed lookup is reported where the
  // reference was written.
  void ResolveReferences() {
    for (auto& ref : deferred_) {
      objectPath_ = ref.objectPath;
      field_ = ref.field;
      GameObject* target = Lookup(ref.target);
      if (!target) Fail("reference to '" + ref.target + "' which is not in this file");
      ref.assign(target);
    }
    deferred_.clear();
  }

  // Has to follow ResolveReferences, because deferred references are unset until then. Objects
  // copied from templates are in objects_ and are checked too.
  void CheckRequiredReferences() {
    for (const auto& object : objects_) {
      for (const auto& component : object->components()) {
        const ComponentType* type = component->type();
        if (!type) continue;
        for (const auto& field : type->fields) {
          // No value means nothing is missing. Otherwise the text is appended to the field name;
          // empty text stands for the field as a whole, which is reported as too few entries when
          // minEntries is above 0.
          const std::optional<std::string> part = field->MissingPart(*component);
          if (!part) continue;
          objectPath_ = object->Path();
          field_ = type->name + "." + field->name + *part;
          if (part->empty() && field->minEntries > 0)
            Fail("required: at least " + std::to_string(field->minEntries) +
                 (field->minEntries == 1 ? " entry" : " entries"));
          Fail("required, but not set");
        }
      }
    }
  }

  // Empties the Builder, so it has to come last. The objects share one string with the file name.
  BuiltObjects Take() {
    const auto file = std::make_shared<const std::string>(file_);
    for (const auto& object : objects_) object->SetSourceFile(file);
    return {std::move(objects_), std::move(roots_)};
  }

  // A bad scale gives, for example, town.json: object 'House/Door': field 'transform.scale'. Empty
  // parts are left out, so a syntax error names only the file.
  std::string Location() const override {
    std::string text = file_;
    if (!objectPath_.empty()) text += ": object '" + objectPath_ + "'";
    if (!field_.empty()) text += ": field '" + field_ + "'";
    return text;
  }

  // A null fails here, so callers handle null first. assign runs later, in ResolveReferences, so
  // whatever it writes to has to live until then.
  void ReadObjectRef(const Json& v, std::function<void(GameObject*)> assign) override {
    if (!v.is_object() || !v.contains("ref") || v.size() != 1)
      Fail("expected a reference {\"ref\": \"Path/To/Object\"} or null");
    deferred_.push_back({ReadString(v.at("ref")), objectPath_, field_, std::move(assign)});
  }

  const Template* ReadTemplate(const Json& v) override {
    if (!v.is_object() || !v.contains("template") || v.size() != 1) Fail("expected {\"template\": \"Name\"} or null");
    return ReadTemplateName(v.at("template"));
  }

  std::string ReadAssetPath(const Json& v) override {
    if (!v.is_object() || !v.contains("asset") || v.size() != 1) Fail("expected {\"asset\": \"path\"} or null");
    const std::string relative = ReadString(v.at("asset"));
    // This tests the plain text: ".." is refused anywhere, so even "a..b.png" fails.
    if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos)
      Fail("asset path '" + relative + "' must stay inside the asset folder");
    const std::string full = assets_.PathOf(relative);
    if (!std::filesystem::is_regular_file(full)) Fail("asset '" + relative + "' not found");
    return full;
  }

  Assets& assets() override { return assets_; }

 private:
  struct Deferred {
    std::string target, objectPath, field;
    std::function<void(GameObject*)> assign;
  };

  const Template* ReadTemplateName(const Json& v) {
    const std::string name = ReadString(v);
    try {
      return &assets_.GetTemplate(name);
    } catch (const SceneDataError& e) {
      // Keeps the inner message, so the error shows both where the template is used and why it
      // failed to load.
      Fail("template '" + name + "' cannot be loaded: " + e.what());
    }
  }

  glm::vec3 ReadBounded(const glm::vec3& value, float bound) const {
    if (!WithinRange(value, -bound, bound))
      Fail("every number must be from " + std::to_string(static_cast<int>(-bound)) + " to " +
           std::to_string(static_cast<int>(bound)));
    return value;
  }

  void ReadTransform(const Json& t, Transform& transform) {
    field_ = "transform";
    if (!t.is_object()) Fail("expected an object with position, rotation and scale");
    for (auto it = t.begin(); it != t.end(); ++it) {
      field_ = "transform." + it.key();
      if (!kTransformKeys.contains(it.key())) Fail("unknown key");
      if (it.key() == "position") transform.SetLocalPosition(ReadBounded(ReadVec3(*it), kMaxPosition));
      if (it.key() == "rotation") transform.SetLocalRotation(ReadRotation(*it));
      // A single number scales evenly: 2 becomes (2, 2, 2).
      if (it.key() == "scale")
        transform.SetLocalScale(ReadBounded(it->is_number() ? glm::vec3(ReadFloat(*it)) : ReadVec3(*it), kMaxScale));
    }
    field_.clear();
  }

  // Finds or creates the component, then loads only the fields present; the others keep what the
  // template copy or create() gave them. The search is by type, so a second entry of the same type
  // writes to the component the first one made.
  void BuildComponent(GameObject& object, const Json& c) {
    field_ = "components";
    if (!c.is_object() || !c.contains("type")) Fail("a component needs a \"type\"");
    const std::string typeName = ReadString(c.at("type"));
    const ComponentType* type = TypeRegistry::Instance().Find(typeName);
    if (!type) Fail("unknown component type '" + typeName + "'");

    Component* component = nullptr;
    for (const auto& existing : object.components())  // a template copy's own component is overridden
      if (existing->type() == type) component = existing.get();
    if (c.contains("removed")) {
      field_ = typeName + ".removed";
      // The size of 2 counts "type" and "removed" themselves: {"type": "Door", "removed": true}
      // passes, while false or a further key fails.
      if (c.size() != 2 || !ReadBool(c.at("removed"))) Fail("\"removed\" must be true and stand alone");
      if (!component) Fail("the copy has no " + typeName + " to remove");
      object.RemoveComponentWhileBuilding(*component);
      field_.clear();
      return;
    }
    if (!component) component = object.AddComponent(type->create());

    for (auto it = c.begin(); it != c.end(); ++it) {
      if (it.key() == "type") continue;
      field_ = typeName + "." + it.key();
      if (it.key() == "enabled") {
        component->SetEnabled(ReadBool(*it));
        continue;
      }
      const FieldDesc* desc = type->FindField(it.key());
      if (!desc) Fail("unknown field of " + typeName);
      desc->Load(*component, *it, *this);
    }
    field_.clear();
  }

  // "#door" looks up the id "door". "Town/House/Door" splits at the first slash: "House/Door" is
  // searched below a root named "Town". Roots may share a name, so a miss under one moves on to
  // the next, and the first hit in file order wins. Null means no match, which ResolveReferences
  // reports.
  GameObject* Lookup(const std::string& target) const {
    if (!target.empty() && target.front() == '#') {
      auto it = ids_.find(target.substr(1));
      return it == ids_.end() ? nullptr : it->second;
    }
    const auto slash = target.find('/');
    const std::string rootName = target.substr(0, slash);
    for (GameObject* root : roots_) {
      if (root->name != rootName) continue;
      if (slash == std::string::npos) return root;
      if (Transform* found = root->transform().Find(std::string_view(target).substr(slash + 1)))
        return &found->gameObject();
    }
    return nullptr;
  }

  Assets& assets_;
  std::string file_;
  std::string objectPath_;
  // Owns the objects; roots_ and ids_ only point to them.
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::map<std::string, GameObject*, std::less<>> ids_;
  std::vector<Deferred> deferred_;
};

}  // namespace

BuiltObjects LoadSceneFile(Assets& assets, const std::string& path) {
  Builder builder(assets, path);
  return builder.Guarded([&] {
    const Json j = builder.Parse();
    if (!j.is_object() || !j.contains("objects")) builder.Fail("a scene file needs an \"objects\" list");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "objects") builder.Fail("unknown key '" + it.key() + "'");
    const Json& objects = j.at("objects");
    for (std::size_t i = 0; i < builder.ArraySize(objects); ++i) builder.Build(objects[i], nullptr, "", 0);
    builder.Finish();
    return builder.Take();
  });
}

std::vector<std::unique_ptr<GameObject>> LoadTemplateFile(Assets& assets, const std::string& path) {
  Builder builder(assets, path);
  return builder.Guarded([&] {
    builder.Build(builder.Parse(), nullptr, "", 0);
    builder.Finish();
    // The list of roots is dropped, but the root is still the first object, because Build appends
    // it before its children.
    return builder.Take().objects;
  });
}

}  // namespace engine
