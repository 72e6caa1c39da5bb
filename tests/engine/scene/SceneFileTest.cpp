/*
 * Writes small JSON scenes and templates into a temporary folder, loads them through the engine
 * and checks either the objects that come out or the text of the error. The components declared
 * first stand in for game code: each exercises one part of field reading, such as defaults,
 * required references, ranges or checks made on waking. The fixture registers them by name before
 * a test loads anything, because scene text refers to components by those names. Single files go
 * through LoadSceneFile, while tests of a running game use a World with a SceneManager. Errors
 * must lead back to the file, and where it applies to the object and field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "support/Process.h"

namespace {

// An asset whose files must start with "note:".
struct Note {
  std::string text;
  // Reads the whole file, then looks for the prefix at position 0 only, which is what the second
  // argument of rfind does. A file that cannot be opened gives no text and is refused the same way
  // as one with the wrong start. The error knows just the path; the object and field seen in the
  // BadAsset case are added by the loader.
  static std::shared_ptr<const Note> LoadAsset(const std::string& path) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind("note:", 0) != 0) throw engine::SceneDataError(path + ": not a note");
    return std::make_shared<const Note>(Note{text});
  }
};

// Carries one field of each kind the loader has to read. The defaults of speed, count and label
// are neither zero nor blank, so a test can tell a default that was kept from a field that was
// wiped.
struct Tuning : engine::Component {
  std::shared_ptr<const Note> note;
  float speed = 1.5f;
  int count = 3;
  bool flag = false;
  std::string label = "default";
  glm::vec3 offset{0, 0, 0};
  engine::LayerMask mask;
  engine::Ptr<engine::GameObject> other;
  engine::Ptr<engine::Transform> otherTransform;
  engine::Ptr<Tuning> peer;
  std::vector<engine::Ptr<engine::GameObject>> list;
  std::vector<float> numbers;
  const engine::Template* spawn = nullptr;

  // Ties each JSON key to the member it fills. A key that is not listed here is refused, as "sped"
  // is in the UnknownField case, so a new member needs an entry before scene text can set it.
  template <class F>
  static void DeclareFields(F& f) {
    f("speed", &Tuning::speed)("count", &Tuning::count)("flag", &Tuning::flag)("label", &Tuning::label);
    f("offset", &Tuning::offset)("mask", &Tuning::mask)("other", &Tuning::other);
    f("otherTransform", &Tuning::otherTransform)("peer", &Tuning::peer)("list", &Tuning::list);
    f("numbers", &Tuning::numbers)("spawn", &Tuning::spawn)("note", &Tuning::note);
  }
};

// Has no data and declares no fields; tests only ask whether an object carries it.
struct Marker : engine::Component {};

// Cannot work without its target; its spare is optional.
struct Leash : engine::Component {
  engine::Ptr<engine::GameObject> target;
  engine::Ptr<engine::GameObject> spare;
  float length = 1;
  glm::vec3 anchor{0.0f};
  // Both ends of a range are allowed: a length of 10 loads, while -5 and 1e6 are refused. For a
  // vector the range holds for each coordinate by itself, so an anchor of [0, 2, 0] fails on its
  // second number.
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("target", &Leash::target).InRange("length", &Leash::length, 0.5f, 10.0f)("spare", &Leash::spare);
    f.InRange("anchor", &Leash::anchor, -1.0f, 1.0f);
  }
};

// Needs at least one dog, every entry set; its breed, when given, must be a template with a Marker.
struct Kennel : engine::Component {
  std::vector<engine::Ptr<engine::GameObject>> dogs;
  engine::TemplateOf<Marker> breed;
  // The last argument of Required is the least number of entries. An empty list and a list left
  // out therefore fail alike with "at least 1 entry", while a null entry is reported by its index,
  // as in "Kennel.dogs[1]".
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("dogs", &Kennel::dogs, 1)("breed", &Kennel::breed);
  }
};

// Finds its data wanting once it wakes.
struct Picky : engine::Component {
  // Names the object and field but no file, since a component does not know where its object came
  // from. Whoever wakes it has to add the path, and ChecksAfterLoadingNameTheFile relies on that.
  void Awake() override { throw engine::ObjectDataError(gameObject(), "field 'Picky.taste': not to its taste"); }
};

struct Waking : engine::Component {
  // Shared by all instances and kept from one test to the next, so a test must set it back to zero
  // before it counts.
  static inline int awoken = 0;
  void Awake() override { ++awoken; }
};

class SceneFiles : public testing::Test {
 protected:
  // Runs before each test, so the same names are registered again and again in the one shared
  // registry. The folders must exist before Write is called, because opening a file for output
  // does not create its parent folder.
  void SetUp() override {
    engine::TypeRegistry::Instance().Register<Tuning>("Tuning");
    engine::TypeRegistry::Instance().Register<Marker>("Marker");
    engine::TypeRegistry::Instance().Register<Leash>("Leash");
    engine::TypeRegistry::Instance().Register<Waking>("Waking");
    engine::TypeRegistry::Instance().Register<Kennel>("Kennel");
    engine::TypeRegistry::Instance().Register<Picky>("Picky");
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "templates");
    std::filesystem::create_directories(root_ / "notes");
    Write("notes/bad.txt", "scribbles");
    // The reference inside the template starts at the template's own root name. A copy given
    // another name must still resolve it to its own Lid, which the test of template copies checks.
    // Marker sits on the child and not on the root, and the Kennel and removal cases depend on
    // that.
    Write("templates/Crate.json", R"({"name": "Crate", "components": [{"type": "Tuning", "speed": 9,
        "other": {"ref": "Crate/Lid"}}], "children": [{"name": "Lid", "components": [{"type": "Marker"}]}]})");
  }

  // The temporary stream closes at the end of the statement, so the file is complete when the
  // loader opens it. A failure to open goes unreported here and would show up later as a missing
  // file.
  void Write(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }
  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

  // Must stay declared before root_, which is initialised from its path; members are initialised
  // in the order they are declared.
  testsupport::TempFolder folder_;
  const std::filesystem::path root_{folder_.path()};
};

// Root refers to Far, which comes later in the same file, so references can only be settled once
// all objects exist. The text uses the three ways to name an object: a path from the root
// ("Root/Child"), an id ("#far") and a plain root name ("Far").
TEST_F(SceneFiles, FillsFieldsAndKeepsDefaults) {
  Write("scenes/A.scene.json", R"({"objects": [
    {"name": "Root", "tag": "Player", "layer": "Ignore Raycast", "active": true,
     "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
     "components": [{"type": "Tuning", "speed": 4, "flag": true, "offset": [1, 0, -1],
                     "mask": ["Default", "UI"], "other": {"ref": "Root/Child"}, "otherTransform": {"ref": "#far"},
                     "peer": {"ref": "Far"}, "list": [{"ref": "Far"}, null], "numbers": [1, 2.5],
                     "spawn": {"template": "Crate"}}],
     "children": [{"name": "Child"}]},
    {"name": "Far", "id": "far", "active": false, "components": [{"type": "Tuning", "enabled": false}]}]})");
  engine::Assets assets(root_.string());
  auto built = engine::LoadSceneFile(assets, Path("scenes/A.scene.json"));
  ASSERT_EQ(built.roots.size(), 2u);
  engine::GameObject& root = *built.roots[0];
  engine::GameObject& far = *built.roots[1];
  auto* t = root.GetComponent<Tuning>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(root.tag, "Player");
  // Layers are named in the file and stored as numbers: "Ignore Raycast" is 2, and the mask
  // further down joins Default, 0, with UI, 5.
  EXPECT_EQ(root.layer, 2);
  EXPECT_FLOAT_EQ(root.transform().position().y, 2);
  // Rotation is given in degrees. A turn of 90 about the y axis brings forward onto +x; the
  // tolerance allows for rounding in the rotation.
  EXPECT_NEAR(root.transform().forward().x, 1, 1e-5);
  EXPECT_FLOAT_EQ(root.transform().localScale().z, 2);
  EXPECT_FLOAT_EQ(t->speed, 4);
  EXPECT_EQ(t->count, 3) << "unmentioned fields keep their defaults";
  EXPECT_EQ(t->label, "default");
  EXPECT_TRUE(t->flag);
  EXPECT_EQ(t->mask, engine::LayerMask::Of(0) | engine::LayerMask::Of(5));
  EXPECT_EQ(t->other.get(), &root.transform().GetChild(0)->gameObject());
  // The type of the field decides what a reference yields: the same object Far gives its Transform
  // here, its Tuning for peer and the object itself in the list.
  EXPECT_EQ(t->otherTransform.get(), &far.transform());
  EXPECT_EQ(t->peer.get(), far.GetComponent<Tuning>());
  ASSERT_EQ(t->list.size(), 2u);
  EXPECT_EQ(t->list[0].get(), &far);
  // A null entry keeps its place as an empty pointer, so the list still has two entries and later
  // ones would not shift.
  EXPECT_FALSE(t->list[1]);
  EXPECT_EQ(t->numbers, (std::vector<float>{1, 2.5f}));
  ASSERT_NE(t->spawn, nullptr);
  EXPECT_EQ(t->spawn->name(), "Crate");
  EXPECT_FALSE(far.activeSelf());
  EXPECT_FALSE(far.GetComponent<Tuning>()->enabled());
}

// Component entries in the scene are merged into the copy by type. Big's Tuning entry changes the
// existing component, so speed stays 9 from the template while count becomes 7. Its Marker entry
// finds none on the root and adds one, and "removed" takes the component off Bare.
TEST_F(SceneFiles, TemplateCopiesAreDeepAndRemapInnerReferences) {
  Write("scenes/B.scene.json", R"({"objects": [
    {"template": "Crate", "name": "Big", "transform": {"position": [5, 0, 0]},
     "components": [{"type": "Tuning", "count": 7}, {"type": "Marker"}]},
    {"template": "Crate", "name": "Bare", "components": [{"type": "Tuning", "removed": true}]}]})");
  engine::Assets assets(root_.string());
  engine::World world;
  auto built = engine::LoadSceneFile(assets, Path("scenes/B.scene.json"));
  engine::GameObject& big = *built.roots[0];
  auto* t = big.GetComponent<Tuning>();
  EXPECT_EQ(big.name, "Big");
  EXPECT_FLOAT_EQ(t->speed, 9) << "from the template";
  EXPECT_EQ(t->count, 7) << "overridden by the scene";
  EXPECT_NE(big.GetComponent<Marker>(), nullptr) << "added by the scene";
  EXPECT_EQ(t->other.get(), &big.transform().GetChild(0)->gameObject()) << "points into the copy, not the template";
  EXPECT_EQ(built.roots[1]->GetComponent<Tuning>(), nullptr) << "taken off the copy";
  // Removing the root's Tuning must leave the child and its Marker in place.
  EXPECT_NE(built.roots[1]->transform().GetChild(0)->gameObject().GetComponent<Marker>(), nullptr);

  const engine::Template& crate = assets.GetTemplate("Crate");
  // Takes no World as an argument, yet the copy has to land in the one made above, as the last
  // check confirms.
  auto* copy = engine::Instantiate(crate, glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
  auto* copied = copy->GetComponent<Tuning>();
  EXPECT_NE(copy, &crate.root());
  EXPECT_EQ(copied->other.get(), &copy->transform().GetChild(0)->gameObject());
  // Changes the copy after it is made. If it shared its component with the template, the next
  // check would read 1 instead of 9, and later copies would start from the changed value.
  copied->speed = 1;
  EXPECT_FLOAT_EQ(crate.root().GetComponent<Tuning>()->speed, 9) << "the template itself is untouched";
  EXPECT_EQ(copy->world(), &world);
}

// Lamp and Bulb each carry one Waking, so every complete copy adds 2 to the counter: 0, then 2,
// then 4. A count of 3 would mean that only part of a copy woke.
TEST_F(SceneFiles, CopiesWakeAtTheRootAndUnderAParent) {
  Write("templates/Lamp.json", R"({"name": "Lamp", "components": [{"type": "Waking"}],
      "children": [{"name": "Bulb", "components": [{"type": "Waking"}]}]})");
  engine::Assets assets(root_.string());
  engine::World world;
  const engine::Template& lamp = assets.GetTemplate("Lamp");
  // Reset after the template has been loaded, so that the count covers the copies alone.
  Waking::awoken = 0;
  engine::Instantiate(lamp, nullptr);
  EXPECT_EQ(Waking::awoken, 2);
  engine::GameObject* post = world.CreateObject("Post");
  engine::GameObject* hung = engine::Instantiate(lamp, &post->transform());
  EXPECT_EQ(Waking::awoken, 4) << "a copy made under a parent wakes too";
  EXPECT_EQ(hung->transform().parent(), &post->transform());
}

// Describes one file that must be refused. Each text in mentions has to occur somewhere in the
// message, in any order, besides the file name that is checked for every case.
struct BadCase {
  const char* name;
  const char* file;  // scene text; nullptr = no file at all
  std::vector<std::string> mentions;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Adds parameters through WithParamInterface because SceneFiles already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class BadSceneFiles : public SceneFiles, public testing::WithParamInterface<BadCase> {};

// Cases too long to write out in the table.
std::string GeneratedScene(const std::string& caseName) {
  // A number of 400 digits is beyond the largest double, about 1.8e308, so parsing itself must
  // fail, before any check against the range of an int.
  if (caseName == "FourHundredDigitInteger")
    return R"({"objects": [{"name": "A", "components": [{"type": "Tuning", "count": )" + std::string(400, '9') +
           "}]}]}";
  // 300 characters exceed the 255 bytes that common Linux file systems allow in a file name.
  // Looking for the template then fails in the file system itself, and that must still come out as
  // a SceneDataError about object 'L'.
  if (caseName == "TemplateNameTooLongForTheFileSystem")
    return R"({"objects": [{"name": "L", "template": ")" + std::string(300, 'x') + R"("}]})";
  // Other cases get no text from here, which tells the test to write nothing more.
  return {};
}

TEST_P(BadSceneFiles, AreRefusedWithFileObjectAndField) {
  // Valid by itself, since its Leash points at its own root. The case that clears the target on a
  // copy needs a template whose requirement was met before the scene changed it.
  Write("templates/Tethered.json",
        R"({"name": "Tethered", "components": [{"type": "Leash", "target": {"ref": "Tethered"}}]})");
  // The text comes from the table or from GeneratedScene, and both go to the same path.
  // MissingFile has neither, so its file does not exist when the loader looks for it. A new case
  // with a null file must be added to GeneratedScene, or it becomes another missing file.
  if (GetParam().file) Write("scenes/Bad.scene.json", GetParam().file);
  if (const std::string text = GeneratedScene(GetParam().name); !text.empty()) Write("scenes/Bad.scene.json", text);
  engine::Assets assets(root_.string());
  // Only SceneDataError is caught. An exception of another type, such as one straight from the
  // JSON or file system library, escapes and fails the test.
  try {
    engine::LoadSceneFile(assets, Path("scenes/Bad.scene.json"));
    FAIL() << "accepted a bad file";
  } catch (const engine::SceneDataError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Bad.scene.json"), std::string::npos) << message;
    for (const auto& part : GetParam().mentions) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

// Case names are also the keys GeneratedScene compares with, so renaming a generated case here
// means renaming it there. Objects are named by their path from the root, so a bad component on
// child B of A is reported as 'A/B'. List indexes start at 0: [1, true] fails at
// "Tuning.numbers[1]". A count of 1e12 is a valid JSON number but exceeds the 2147483647 a 32-bit
// int can hold, so it is refused and not cut short.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadSceneFiles,
    testing::Values(BadCase{"MissingFile", nullptr, {"file not found"}},
                    BadCase{"SyntaxError", R"({"objects": [{"name": "A",]})", {"syntax error"}},
                    BadCase{"UnknownType",
                            R"({"objects": [{"name": "A", "children": [{"name": "B",
            "components": [{"type": "Nope"}]}]}]})",
                            {"object 'A/B'", "unknown component type 'Nope'"}},
                    BadCase{"UnknownField",
                            R"({"objects": [{"name": "A", "components": [{"type": "Tuning", "sped": 1}]}]})",
                            {"object 'A'", "field 'Tuning.sped'", "unknown field"}},
                    BadCase{"WrongType",
                            R"({"objects": [{"name": "A", "components": [{"type": "Tuning", "speed": "fast"}]}]})",
                            {"object 'A'", "field 'Tuning.speed'", "expected a number"}},
                    BadCase{"WrongElementType",
                            R"({"objects": [{"name": "A", "components": [{"type": "Tuning",
            "numbers": [1, true]}]}]})",
                            {"field 'Tuning.numbers[1]'", "expected a number"}},
                    BadCase{"IntegerOutOfRange",
                            R"({"objects": [{"name": "A", "components": [{"type": "Tuning",
            "count": 1e12}]}]})",
                            {"field 'Tuning.count'", "out of range"}},
                    BadCase{"DanglingReference",
                            R"({"objects": [{"name": "A", "components": [{"type": "Tuning",
            "other": {"ref": "A/Missing"}}]}]})",
                            {"object 'A'", "field 'Tuning.other'", "A/Missing"}},
                    BadCase{"ReferenceToWrongComponent",
                            R"({"objects": [{"name": "A", "components": [{"type": "Tuning",
            "peer": {"ref": "B"}}]}, {"name": "B"}]})",
                            {"field 'Tuning.peer'", "has no Tuning"}},
                    BadCase{"UnknownTemplate",
                            R"({"objects": [{"template": "Ghost", "name": "G"}]})",
                            {"object 'G'", "template 'Ghost'"}},
                    BadCase{"RemovingWhatTheCopyLacks",
                            R"({"objects": [{"template": "Crate", "name": "C",
            "components": [{"type": "Marker", "removed": true}]}]})",
                            {"object 'C'", "has no Marker to remove"}},
                    BadCase{"RemovingAndSetting",
                            R"({"objects": [{"template": "Crate", "name": "C",
            "components": [{"type": "Tuning", "removed": true, "speed": 1}]}]})",
                            {"Tuning.removed", "stand alone"}},
                    BadCase{
                        "UnknownLayer", R"({"objects": [{"name": "A", "layer": "Sky"}]})", {"field 'layer'", "Sky"}},
                    BadCase{"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": 1}]})", {"field 'colour'"}},
                    BadCase{"BadAsset",
                            R"({"objects": [{"name": "A", "components": [{"type": "Tuning",
            "note": {"asset": "notes/bad.txt"}}]}]})",
                            {"object 'A'", "field 'Tuning.note'", "bad.txt: not a note"}},
                    // Numbers the JSON library cannot hold in a double.
                    BadCase{"NumberTooLargeForADouble",
                            R"({"objects": [{"name": "A", "components": [{"type": "Tuning",
            "speed": 1e400}]}]})",
                            {"syntax error", "number overflow"}},
                    BadCase{"FourHundredDigitInteger", nullptr, {"syntax error", "number overflow"}},
                    // A required reference left empty, by null or by leaving it out, also in a template copy.
                    BadCase{"RequiredReferenceNull",
                            R"({"objects": [{"name": "A", "components": [{"type": "Leash",
            "target": null}]}]})",
                            {"object 'A'", "field 'Leash.target'", "required"}},
                    BadCase{"RequiredReferenceLeftOut",
                            R"({"objects": [{"name": "A", "children": [{"name": "B",
            "components": [{"type": "Leash", "spare": {"ref": "A"}}]}]}]})",
                            {"object 'A/B'", "field 'Leash.target'", "required"}},
                    BadCase{"RequiredReferenceOfTemplateCopyCleared",
                            R"({"objects": [{"template": "Tethered", "name": "T",
            "components": [{"type": "Leash", "target": null}]}]})",
                            {"object 'T'", "field 'Leash.target'", "required"}},
                    // Required lists: every entry set, and as many entries as asked for.
                    BadCase{"RequiredListEntryNull",
                            R"({"objects": [{"name": "A", "components": [{"type": "Kennel",
            "dogs": [{"ref": "A"}, null]}]}]})",
                            {"object 'A'", "field 'Kennel.dogs[1]'", "required"}},
                    BadCase{"RequiredListEmpty",
                            R"({"objects": [{"name": "A", "components": [{"type": "Kennel",
            "dogs": []}]}]})",
                            {"object 'A'", "field 'Kennel.dogs'", "at least 1 entry"}},
                    BadCase{"RequiredListLeftOut",
                            R"({"objects": [{"name": "A", "components": [{"type": "Kennel"}]}]})",
                            {"object 'A'", "field 'Kennel.dogs'", "at least 1 entry"}},
                    BadCase{"ListEntryToWrongComponent",
                            R"({"objects": [{"name": "A", "components": [{"type": "Kennel",
            "dogs": [{"ref": "A"}]}, {"type": "Tuning", "peer": {"ref": "A"}}]}, {"name": "B", "components": [
            {"type": "Tuning", "list": [{"ref": "A"}, {"ref": "Nowhere"}]}]}]})",
                            {"object 'B'", "field 'Tuning.list[1]'", "Nowhere"}},
                    // A template that lacks what the field says it must carry (the Crate's Marker is on a child).
                    BadCase{"TemplateWithoutTheComponentItMustCarry",
                            R"({"objects": [{"name": "A", "components": [{"type": "Kennel",
            "dogs": [{"ref": "A"}], "breed": {"template": "Crate"}}]}]})",
                            {"object 'A'", "field 'Kennel.breed'", "template 'Crate' has no Marker"}},
                    BadCase{"NumberBelowItsRange",
                            R"({"objects": [{"name": "A", "components": [{"type": "Leash",
            "target": {"ref": "A"}, "length": -5}]}]})",
                            {"field 'Leash.length'", "must be from 0.5 to 10"}},
                    BadCase{"NumberAboveItsRange",
                            R"({"objects": [{"name": "A", "components": [{"type": "Leash",
            "target": {"ref": "A"}, "length": 1e6}]}]})",
                            {"field 'Leash.length'", "must be from 0.5 to 10"}},
                    BadCase{"VectorCoordinateOutOfItsRange",
                            R"({"objects": [{"name": "A", "components": [{"type": "Leash",
            "target": {"ref": "A"}, "anchor": [0, 2, 0]}]}]})",
                            {"field 'Leash.anchor'", "every number must be from -1 to 1"}},
                    BadCase{"PositionBeyondTheWorld",
                            R"({"objects": [{"name": "A", "transform": {"position": [0, 0, 1e30]}}]})",
                            {"object 'A'", "field 'transform.position'", "from -100000 to 100000"}},
                    BadCase{"TemplateNameTooLongForTheFileSystem", nullptr, {"object 'L'", "template '"}},
                    BadCase{"AssetOutsideFolder",
                            R"({"objects": [{"name": "A", "components": [{"type": "Tuning",
            "spawn": {"template": "../../etc/passwd"}}]}]})",
                            {"template"}}),
    [](const auto& p) { return std::string(p.param.name); });

// The accepting side of the Leash cases above: length sits exactly on its upper end, the required
// target is the object itself, and spare is left out without an error.
TEST_F(SceneFiles, OptionalReferencesMayStayEmptyAndRangesIncludeTheirEnds) {
  Write("scenes/A.scene.json", R"({"objects": [{"name": "A", "components": [{"type": "Leash",
      "target": {"ref": "A"}, "length": 10}]}]})");
  engine::Assets assets(root_.string());
  auto built = engine::LoadSceneFile(assets, Path("scenes/A.scene.json"));
  const auto* leash = built.roots.at(0)->GetComponent<Leash>();
  ASSERT_NE(leash, nullptr);
  EXPECT_EQ(leash->target.get(), built.roots[0]);
  EXPECT_FALSE(leash->spare);
  EXPECT_FLOAT_EQ(leash->length, 10);
}

// The index passed to LoadScene counts from 0 in the list given to the SceneManager, so 1 means
// "Two". The call only asks for the change; First must stay alive until Step has run the frame, so
// code that asks for a new scene can finish its work on the old one.
TEST_F(SceneFiles, SceneLoadIsDeferredAndKeepsSurvivors) {
  Write("scenes/One.scene.json", R"({"objects": [{"name": "First", "components": [{"type": "Marker"}]}]})");
  Write("scenes/Two.scene.json", R"({"objects": [{"name": "Second"}]})");
  engine::Assets assets(root_.string());
  engine::World world;
  engine::Container app;
  engine::SceneManager scenes(world, assets, app, {"One", "Two"});
  scenes.LoadSceneNow("One");
  auto* survivor = world.CreateObject("Survivor");
  world.DontDestroyOnLoad(survivor);
  // Held through Ptr because it turns false once its object is destroyed. A plain pointer would
  // dangle after the step and could not be tested.
  engine::Ptr<engine::GameObject> first = world.Find("First");
  ASSERT_TRUE(first);

  scenes.LoadScene(1);
  EXPECT_TRUE(first) << "nothing changes before the end of the frame";
  world.Step(0.02f);
  // First goes with its scene, while Survivor stays because it was marked with DontDestroyOnLoad.
  EXPECT_FALSE(first);
  EXPECT_NE(world.Find("Second"), nullptr);
  EXPECT_NE(world.Find("Survivor"), nullptr);
  EXPECT_EQ(scenes.activeSceneName(), "Two");
  EXPECT_EQ(scenes.activeSceneBuildIndex(), 1);
}

// The new scene has to be built completely before the old one is given up. Were the world cleared
// first, the unknown component type would leave it with no scene at all. The active name must not
// move either.
TEST_F(SceneFiles, BadSceneLeavesRunningSceneUntouched) {
  Write("scenes/One.scene.json", R"({"objects": [{"name": "First"}]})");
  Write("scenes/Broken.scene.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  engine::Assets assets(root_.string());
  engine::World world;
  engine::Container app;
  engine::SceneManager scenes(world, assets, app, {"One", "Broken"});
  scenes.LoadSceneNow("One");
  EXPECT_THROW(scenes.LoadSceneNow("Broken"), engine::SceneDataError);
  EXPECT_NE(world.Find("First"), nullptr);
  EXPECT_EQ(world.Find("X"), nullptr) << "nothing half-built";
  EXPECT_EQ(scenes.activeSceneName(), "One");
}

// Terrier has its Marker on the root, unlike Crate, whose Marker is on a child and which the same
// field refuses.
TEST_F(SceneFiles, TypedTemplateFieldsTakeATemplateThatCarriesTheComponent) {
  Write("templates/Terrier.json", R"({"name": "Terrier", "components": [{"type": "Marker"}]})");
  Write("scenes/A.scene.json", R"({"objects": [{"name": "A", "components": [{"type": "Kennel",
      "dogs": [{"ref": "A"}], "breed": {"template": "Terrier"}}]}]})");
  engine::Assets assets(root_.string());
  auto built = engine::LoadSceneFile(assets, Path("scenes/A.scene.json"));
  const auto* kennel = built.roots.at(0)->GetComponent<Kennel>();
  ASSERT_NE(kennel->breed, nullptr);
  EXPECT_EQ(kennel->breed->name(), "Terrier");
}

// A check a component makes once it wakes names the file its object came from: the scene
// for the scene's objects, the template for copies made while the game runs.
TEST_F(SceneFiles, ChecksAfterLoadingNameTheFile) {
  Write("templates/Fussy.json", R"({"name": "Fussy", "components": [{"type": "Picky"}]})");
  // The child gives no name of its own and so takes the template's, which is why the error below
  // speaks of 'Holder/Fussy'.
  Write("scenes/One.scene.json", R"({"objects": [{"name": "Holder", "children": [{"template": "Fussy"}]}]})");
  engine::Assets assets(root_.string());
  engine::World world;
  engine::Container app;
  engine::SceneManager scenes(world, assets, app, {"One"});
  try {
    scenes.LoadSceneNow("One");
    FAIL() << "no error";
  } catch (const engine::SceneDataError& e) {
    // Compares the whole message, so a path or object name added twice on the way up would fail as
    // well.
    EXPECT_EQ(std::string(e.what()),
              Path("scenes/One.scene.json") + ": object 'Holder/Fussy': field 'Picky.taste': not to its taste");
  }
  // The same template and the same complaint, but now the copy is made by code: the message must
  // name the template's file, and the object path starts at the copy itself.
  try {
    engine::Instantiate(assets.GetTemplate("Fussy"));
    FAIL() << "no error";
  } catch (const engine::SceneDataError& e) {
    EXPECT_EQ(std::string(e.what()),
              Path("templates/Fussy.json") + ": object 'Fussy': field 'Picky.taste': not to its taste");
  }
}

}  // namespace
