// Skins: materials read from data and swapped on a model at run time.
#include "engine/render/ModelMaterial.h"

#include <gtest/gtest.h>

#include "DataErrorMatcher.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// One accepted spelling of the "color" key with the exact colour it must give. PrintTo is found by
// argument-dependent lookup, so a failing case shows its JSON rather than raw bytes.
struct ColorCase {
  friend void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.json; }
  const char* json;
  Color expected;
};

class MaterialColor : public testing::TestWithParam<ColorCase> {};

TEST_P(MaterialColor, ReadsEachNotation) {
  const auto material = Material::Parse(GetParam().json, "skin.json");
  // These materials list no parts or slots, so whatever path is asked for must fall back to the
  // overall colour.
  EXPECT_EQ(material->ColorFor("Anything"), GetParam().expected);
}

// Hex digits count in either case, and each pair is a byte over 255: 80 is 128, hence 128 / 255.
// Six digits or three numbers leave alpha at 1.
INSTANTIATE_TEST_SUITE_P(Notations, MaterialColor,
                         testing::Values(ColorCase{R"({"color": "#FF8000"})", {1, 128 / 255.0f, 0, 1}},
                                         ColorCase{R"({"color": "#ff800080"})", {1, 128 / 255.0f, 0, 128 / 255.0f}},
                                         ColorCase{R"({"color": [0.5, 0.25, 1]})", {0.5f, 0.25f, 1, 1}},
                                         ColorCase{R"({"color": [0.5, 0.25, 1, 0.5]})", {0.5f, 0.25f, 1, 0.5f}}));

struct BadMaterial {
  friend void PrintTo(const BadMaterial& c, std::ostream* os) { *os << c.json; }
  const char* json;
  const char* message;
};

class BadMaterialFile : public testing::TestWithParam<BadMaterial> {};

TEST_P(BadMaterialFile, IsRefusedNamingTheSpot) {
  ExpectRefused([](const std::string& json) { Material::Parse(json, "skin.json"); }, GetParam().json,
                GetParam().message);
}

// The spot is named from the outside in: file, then part or slot, then field. The kind of value
// picks the message: a string such as "orange" is told about hex notation, while true or a
// two-number array is told about arrays.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMaterialFile,
    testing::Values(
        BadMaterial{"{", "skin.json: syntax error: "},
        BadMaterial{R"({"colour": "#FFFFFF"})", "skin.json: field 'colour': unknown key"},
        BadMaterial{R"({"color": "orange"})", "skin.json: field 'color': expected \"#RRGGBB\" or \"#RRGGBBAA\""},
        BadMaterial{R"({"color": [1, 0]})", "skin.json: field 'color': expected an array of 4 numbers"},
        BadMaterial{R"({"parts": ["Head"]})", "skin.json: field 'parts': expected an object of part paths and colours"},
        BadMaterial{R"({"parts": {"Body/Head": true}})",
                    "skin.json: part 'Body/Head': field 'color': expected an array of 4 numbers"},
        BadMaterial{R"({"slots": ["fur"]})", "skin.json: field 'slots': expected an object of slot names and colours"},
        BadMaterial{R"({"slots": {"fur": "ginger"}})",
                    "skin.json: slot 'fur': field 'color': expected \"#RRGGBB\" or \"#RRGGBBAA\""}));

// The world must stay declared above root, because root's initializer already creates an object in
// it.
struct SkinnedModel : testing::Test {
  World world;
  GameObject* root = world.CreateObject("Cat");
  // The colour set here, before any skin is attached, is what the tests treat as the model's own.
  // The parent is dereferenced, so it must not be null.
  MeshRenderer* Add(const char* name, GameObject* parent, Color color) {
    GameObject* o = world.CreateObject(name, &parent->transform());
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetColor(color);
    return r;
  }
};

// Two skins in a row on one component: the second must start from the model's own colours, not
// from what the first one painted.
TEST_F(SkinnedModel, SwappingSkinsRepaintsAndRestoresParts) {
  MeshRenderer* body = Add("Body", root, Color::white);
  MeshRenderer* head = Add("Head", &body->gameObject(), Color::white);
  MeshRenderer* eyes = Add("Eyes", &head->gameObject(), Color::blue);
  eyes->gameObject().SetActive(false);  // blinking: painted all the same
  auto* skin = root->AddComponent<ModelMaterial>();

  // Part paths start below the object holding the component, so "Cat" is not in them. Head has no
  // entry of its own and takes the overall colour, although it lies on the path to Eyes.
  skin->SetMaterial(Material::Parse(R"({"color": "#FF8000", "parts": {"Body/Head/Eyes": "#00FF00"}})", "ginger.json"));
  EXPECT_EQ(body->color(), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(head->color(), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(eyes->color(), Color::green);

  // This skin has no overall colour, so parts it does not name go back to their own: Head from
  // orange to white, Eyes from green to blue.
  skin->SetMaterial(Material::Parse(R"({"parts": {"Body": [0, 0, 0]}})", "black-coat.json"));
  EXPECT_EQ(body->color(), Color::black);
  EXPECT_EQ(head->color(), Color::white) << "left alone: the model's own colour, not the last skin's";
  EXPECT_EQ(eyes->color(), Color::blue);
}

TEST_F(SkinnedModel, SlotsColourPartsWhereverTheModelPutsThem) {
  MeshRenderer* body = Add("Body", root, Color::white);
  MeshRenderer* tail = Add("Tail", &body->gameObject(), Color::white);
  MeshRenderer* eyes = Add("Eyes", &body->gameObject(), Color::blue);
  MeshRenderer* collar = Add("Collar", &body->gameObject(), Color::red);
  body->slot = "fur";
  tail->slot = "fur";
  eyes->slot = "eyes";
  auto* skin = root->AddComponent<ModelMaterial>();

  // Tail matches twice, by its slot "fur" (black) and by its path (blue), which settles which of
  // the two wins. With no overall colour given, Collar has nothing to take.
  skin->SetMaterial(Material::Parse(
      R"({"slots": {"fur": "#000000", "eyes": "#00FF00"}, "parts": {"Body/Tail": "#0000FF"}})", "black-coat.json"));
  EXPECT_EQ(body->color(), Color::black);
  EXPECT_EQ(tail->color(), Color::blue) << "a part's own path comes before its slot";
  EXPECT_EQ(eyes->color(), Color::green);
  EXPECT_EQ(collar->color(), Color::red) << "no slot, no path: its own colour";
}

}  // namespace
}  // namespace engine
