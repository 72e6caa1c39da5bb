// What the town sounds like: birds in the park by day, crickets by night, the hum of the
// streets near the roads, the fountain where it stands, and the music of day and night.
// Each bed is a looping voice whose AmbienceLayer sets its volume by the hour and by how
// near the cat is to the bed's places.
#include <string>

#include "Builders.h"

namespace towngen {
namespace {

constexpr float kHumSpacing = 12.5f;  // between the street hum's places along each street

struct Layer {
  float day, night;
  float innerRadius, outerRadius, elsewhere;
};

Json LoopSource(const std::string& sound, float volume, bool spatial, bool music) {
  return Json{{"type", "AudioSource"}, {"clip", Json{{"asset", "sounds/" + sound + ".wav"}}},
              {"volume", volume},      {"loop", true},
              {"spatial", spatial},    {"music", music}};
}

SceneNode Bed(const std::string& name, const std::string& sound, bool music, const Layer& layer, Json places) {
  SceneNode bed = Anchor(name, glm::vec3(0.0f));
  bed.components.push_back(LoopSource(sound, 0.0f, false, music));
  bed.components.push_back(Json{{"type", "AmbienceLayer"},
                                {"dayVolume", layer.day},
                                {"nightVolume", layer.night},
                                {"places", std::move(places)},
                                {"innerRadius", layer.innerRadius},
                                {"outerRadius", layer.outerRadius},
                                {"elsewhere", layer.elsewhere}});
  return bed;
}

}  // namespace

void AddSoundscape(Town& town) {
  SceneNode& soundscape = town.Group("Soundscape");
  const glm::vec3 parkMin = town.spots.at("ParkRect")[0], parkMax = town.spots.at("ParkRect")[1];
  const glm::vec3 park = 0.5f * (parkMin + parkMax);

  SceneNode places = Group("Places");
  places.Add(Anchor("Park", park));
  Json streets = Json::array();
  int n = 0;
  for (float line : kStreetLines) {
    for (float along = kStreetLines[0]; along <= kStreetLines[3] + 0.01f; along += kHumSpacing) {
      for (const glm::vec3& at : {glm::vec3(along, 0, line), glm::vec3(line, 0, along)}) {
        const std::string name = Numbered("Street", n++);
        places.Add(Anchor(name, at));
        streets.push_back(Ref("Soundscape/Places/" + name));
      }
    }
  }
  soundscape.Add(std::move(places));
  const Json inThePark = Json::array({Ref("Soundscape/Places/Park")});

  soundscape.Add(Bed("Birds", "birds", false, {0.35f, 0.0f, 18.0f, 40.0f, 0.15f}, inThePark));
  soundscape.Add(Bed("Crickets", "crickets", false, {0.0f, 0.3f, 18.0f, 50.0f, 0.4f}, inThePark));
  soundscape.Add(Bed("StreetHum", "street_hum", false, {0.3f, 0.1f, 9.0f, 24.0f, 0.25f}, streets));
  soundscape.Add(Bed("MusicDay", "music_day", true, {0.3f, 0.0f, 0, 0, 1}, Json::array()));
  soundscape.Add(Bed("MusicNight", "music_night", true, {0.0f, 0.28f, 0, 0, 1}, Json::array()));

  // Heard from where it stands, louder by day and night alike.
  SceneNode fountain = Anchor("Fountain", town.spots.at("Fountain")[0] + glm::vec3(0.0f, 1.0f, 4.4f));
  Json water = LoopSource("fountain", 0.55f, true, false);
  water["referenceDistance"] = 3.0f;
  water["maxDistance"] = 22.0f;
  fountain.components.push_back(std::move(water));
  soundscape.Add(std::move(fountain));
}

}  // namespace towngen
