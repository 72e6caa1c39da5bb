#pragma once
// The cat's test world with every game type registered and the project's layer names, for
// creatures made from their real templates.
#include <string>

#include "engine/math/Quat.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/Template.h"
#include "game/GameTypes.h"
#include "tests/game/Cat/CatFixture.h"

namespace creaturetest {

class CreatureWorld : public cattest::CatWorld {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    engine::ProjectSettings::Load(assets);  // the layer names of the cat's template
    CatWorld::SetUp();
  }

  // A copy of the template standing at `at`; its component T.
  template <class T>
  T* Spawn(const std::string& templateName, const glm::vec3& at) {
    engine::GameObject* o = engine::Instantiate(assets.GetTemplate(templateName), at, engine::Quat::Identity());
    return o->GetComponent<T>();
  }
  // Puts the test's cat there at once, body and all.
  void Place(const glm::vec3& at) {
    body->SetPosition(at);
    cat->transform().SetPosition(at);
  }

  engine::Assets assets{engine::Assets::DefaultRoot()};
};

}  // namespace creaturetest
