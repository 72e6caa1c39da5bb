// What the project is shown as (window title, interface font) is its data, checked like the rest.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneDataError.h"
#include "support/Process.h"

namespace {

// A null title marks a row whose file must be refused, and failure is read just for those rows.
// Accepted rows leave it blank.
struct ProjectCase {
  const char* name;
  const char* extra;  // keys after "scenes"
  const char* title;  // expected, or null when the file is refused
  const char* font;
  const char* failure;  // part of the refusal
};
void PrintTo(const ProjectCase& c, std::ostream* os) { *os << c.name; }

class ProjectShownAs : public testing::TestWithParam<ProjectCase> {};

TEST_P(ProjectShownAs, ReadsTitleAndFontOrNamesTheBadField) {
  const ProjectCase& c = GetParam();
  testsupport::TempFolder root;
  // The first piece leaves the JSON object open, so extra must begin with a comma or be blank, and
  // the last piece closes it. The stream is a temporary that closes at the end of this statement,
  // so the text is on disk before Load reads it.
  std::ofstream(root / "project.json") << R"({"scenes": ["Start"])" << c.extra << "}";
  const engine::Assets assets(root.path());
  if (!c.title) {
    try {
      engine::ProjectSettings::Load(assets);
      FAIL() << "accepted";
    } catch (const engine::SceneDataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.failure), std::string::npos) << e.what();
    }
    return;
  }
  const engine::ProjectSettings project = engine::ProjectSettings::Load(assets);
  EXPECT_EQ(project.title, c.title);
  EXPECT_EQ(project.font, c.font);
}

// Leaving a key out and giving it without text are different: NotGiven loads with a blank title
// and font, while EmptyFont is refused with the field named.
INSTANTIATE_TEST_SUITE_P(Table, ProjectShownAs,
                         testing::Values(ProjectCase{"Given", R"(, "title": "Yard Dog", "font": "Noto Sans")",
                                                     "Yard Dog", "Noto Sans", ""},
                                         ProjectCase{"NotGiven", "", "", "", ""},
                                         ProjectCase{"TitleNotText", R"(, "title": 5)", nullptr, nullptr,
                                                     "field 'title': expected a non-empty text"},
                                         ProjectCase{"EmptyFont", R"(, "font": "")", nullptr, nullptr,
                                                     "field 'font': expected a non-empty text"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
