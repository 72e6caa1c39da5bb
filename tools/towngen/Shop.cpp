// The scene "Shop": a cosy pet boutique. A cushioned pedestal under a warm lamp is the
// stage; a display cat per coat waits in the wings and drops onto it when its coat is
// shown, and the coat shown before walks off through the curtained doorway behind it. The
// interface: money, the coat's name and price above the stage, buy or wear, the mark on
// the coat worn, arrows, money for an advertisement, the "not enough money" panel, the way back.
#include <string>

#include "Builders.h"
#include "Palette.h"
#include "Skins.h"

namespace towngen {
namespace {

using namespace palette;

constexpr float kStageTop = 0.45f;
// The display cats fall 9.81 units a second in steps of 0.02 s and land once a 0.25-unit ray
// finds the cushion: from this height they come to rest kRestAbove over it after ten steps.
constexpr float kRestAbove = 0.13f;
constexpr float kDropHeight = kRestAbove + 10 * 9.81f * 0.02f;
// Yaw 180 would face the camera, which looks along +z from z = -2.2; 215 turns the cat 35 degrees
// away from that.
constexpr float kCatYaw = 215.0f;  // three-quarters towards the camera

constexpr glm::vec4 kWallpaper{0.93f, 0.80f, 0.66f, 1.0f};
constexpr glm::vec4 kWallStripe{0.88f, 0.70f, 0.56f, 1.0f};
constexpr glm::vec4 kFloorBoard{0.62f, 0.42f, 0.26f, 1.0f};
constexpr glm::vec4 kFloorBoardDark{0.55f, 0.36f, 0.22f, 1.0f};
constexpr glm::vec4 kVelvet{0.62f, 0.12f, 0.20f, 1.0f};
constexpr glm::vec4 kGold{0.86f, 0.68f, 0.30f, 1.0f};
constexpr glm::vec4 kRug{0.45f, 0.20f, 0.32f, 1.0f};
constexpr glm::vec4 kBulb{1.0f, 0.92f, 0.70f, 1.0f};
constexpr glm::vec4 kDoorway{0.12f, 0.07f, 0.06f, 1.0f};
constexpr glm::vec4 kYarn[] = {{0.85f, 0.30f, 0.35f, 1.0f}, {0.30f, 0.55f, 0.85f, 1.0f}, {0.95f, 0.80f, 0.30f, 1.0f}};
constexpr glm::vec4 kCans[] = {{0.85f, 0.35f, 0.25f, 1.0f}, {0.30f, 0.60f, 0.45f, 1.0f}, {0.90f, 0.75f, 0.35f, 1.0f}};

SceneNode Environment() {
  SceneNode env = Group("Environment");
  SceneNode lighting = Group("Lighting");
  lighting.components.push_back(Json{{"type", "SceneLighting"},
                                     {"ambientLight", Number4({0.58f, 0.47f, 0.40f, 1.0f})},
                                     {"fogColor", Number4({0.35f, 0.25f, 0.20f, 1.0f})},
                                     {"fogMode", "Linear"},
                                     {"fogStartDistance", 30.0},
                                     {"fogEndDistance", 80.0}});
  env.Add(std::move(lighting));
  SceneNode lamp = Anchor("Lamp", {0.0f, 6.0f, 0.0f});
  lamp.rotation = {62.0f, 20.0f, 0.0f};
  lamp.components.push_back(
      Json{{"type", "Light"}, {"color", Number4({1.0f, 0.84f, 0.62f, 1.0f})}, {"intensity", 1.0}});
  env.Add(std::move(lamp));
  SceneNode camera = Anchor("Main Camera", {0.0f, 0.98f, -2.2f});
  camera.tag = "MainCamera";
  camera.rotation = {9.0f, 0.0f, 0.0f};
  camera.components.push_back(
      Json{{"type", "Camera"}, {"fieldOfView", 50.0}, {"backgroundColor", Number4({0.30f, 0.22f, 0.18f, 1.0f})}});
  env.Add(std::move(camera));
  return env;
}

// Floor boards, striped wallpaper, shelves of tins and yarn, a rug and a hanging lamp.
SceneNode Room() {
  SceneNode room = Group("Room");
  SceneNode floor = Part("Floor", "Box", {0.0f, -0.05f, 0.0f}, {9.0f, 0.1f, 9.0f}, kFloorBoard, true);
  floor.layer = "Ground";
  room.Add(std::move(floor));
  for (int i = 0; i < 9; i += 2)
    room.Add(Decal(Numbered("Board", i), -4.5f + i, -3.5f + i, -4.5f, 4.5f, 0.002f, kFloorBoardDark));
  room.Add(Part("BackWall", "Box", {0.0f, 1.75f, 3.0f}, {9.0f, 3.5f, 0.2f}, kWallpaper, true));
  room.Add(Part("LeftWall", "Box", {-3.6f, 1.75f, 0.0f}, {0.2f, 3.5f, 9.0f}, kWallpaper, true));
  room.Add(Part("RightWall", "Box", {3.6f, 1.75f, 0.0f}, {0.2f, 3.5f, 9.0f}, kWallpaper, true));
  for (int i = 0; i < 9; ++i)
    room.Add(Part(Numbered("Stripe", i), "Box", {-4.0f + i, 1.75f, 2.89f}, {0.3f, 3.5f, 0.02f}, kWallStripe, false));
  room.Add(Part("Skirting", "Box", {0.0f, 0.08f, 2.88f}, {9.0f, 0.16f, 0.04f}, kDarkWood, false));
  // The doorway behind the stage, half curtained: a coat that leaves walks through it, and
  // the wall hides it from there on (animation/DisplayCatPoses.json, "Hop" and "Gone").
  room.Add(Part("Doorway", "Box", {0.0f, 0.7f, 2.885f}, {1.1f, 1.4f, 0.02f}, kDoorway, false));
  for (int side = 0; side < 2; ++side)
    room.Add(Part(side == 0 ? "CurtainLeft" : "CurtainRight", "Box", {side == 0 ? -0.45f : 0.45f, 0.72f, 2.87f},
                  {0.3f, 1.44f, 0.03f}, kVelvet, false));
  room.Add(Part("CurtainRod", "Cylinder", {0.0f, 1.46f, 2.86f}, {0.04f, 1.3f, 0.04f}, kGold, false));
  room.Add(Part("Rug", "Cylinder", {0.0f, 0.006f, 0.0f}, {2.6f, 0.012f, 2.0f}, kRug, false));
  room.Add(Part("RugBorder", "Cylinder", {0.0f, 0.004f, 0.0f}, {2.8f, 0.008f, 2.2f}, kGold, false));

  // Two shelves on the back wall, either side of the stage, stocked.
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -1.9f : 1.9f;
    SceneNode shelf = Anchor(side == 0 ? "ShelfLeft" : "ShelfRight", {x, 0.0f, 2.7f});
    for (int level = 0; level < 3; ++level) {
      const float y = 0.45f + level * 0.55f;
      shelf.Add(Part(Numbered("Board", level), "Box", {0.0f, y, 0.0f}, {1.4f, 0.05f, 0.4f}, kWood, false));
      for (int item = 0; item < 3; ++item) {
        const float ix = -0.45f + item * 0.45f;
        if ((level + item + side) % 2 == 0)
          shelf.Add(Part(Numbered("Tin", level * 3 + item), "Cylinder", {ix, y + 0.14f, 0.0f}, {0.22f, 0.24f, 0.22f},
                         kCans[(level + item) % 3], false));
        else
          shelf.Add(Part(Numbered("Yarn", level * 3 + item), "Sphere", {ix, y + 0.13f, 0.0f}, glm::vec3(0.22f),
                         kYarn[(level + item + side) % 3], false));
      }
    }
    shelf.Add(Part("SideL", "Box", {-0.72f, 0.85f, 0.0f}, {0.05f, 1.7f, 0.4f}, kDarkWood, false));
    shelf.Add(Part("SideR", "Box", {0.72f, 0.85f, 0.0f}, {0.05f, 1.7f, 0.4f}, kDarkWood, false));
    room.Add(std::move(shelf));
  }
  // A scratching post and a basket on the floor.
  room.Add(Part("PostBase", "Box", {-2.6f, 0.04f, 1.2f}, {0.6f, 0.08f, 0.6f}, kCardboard, false));
  room.Add(Part("Post", "Cylinder", {-2.6f, 0.6f, 1.2f}, {0.18f, 1.1f, 0.18f}, kBasket, false));
  room.Add(Part("PostTop", "Box", {-2.6f, 1.17f, 1.2f}, {0.5f, 0.06f, 0.5f}, kPillow, false));
  room.Add(Part("Basket", "Cylinder", {2.5f, 0.14f, 1.0f}, {0.8f, 0.28f, 0.8f}, kBasket, false));
  room.Add(Part("BasketCushion", "Cylinder", {2.5f, 0.25f, 1.0f}, {0.66f, 0.06f, 0.66f}, kPillow, false));

  // The lamp over the stage: cord, brass shade and a glowing bulb.
  room.Add(Part("LampCord", "Cylinder", {0.0f, 2.55f, 0.0f}, {0.02f, 1.9f, 0.02f}, kLamp, false));
  room.Add(Part("LampShade", "Cone", {0.0f, 1.6f, 0.0f}, {0.44f, 0.22f, 0.44f}, kGold, false));
  SceneNode bulb = Part("LampBulb", "Sphere", {0.0f, 1.5f, 0.0f}, glm::vec3(0.12f), kBulb, false);
  bulb.components[0]["emission"] = 1.0;  // lit
  room.Add(std::move(bulb));
  return room;
}

// The pedestal with its velvet cushion, and the point above it the display cats drop from.
SceneNode Stage() {
  SceneNode stage = Anchor("Stage", {0.0f, 0.0f, 0.0f});
  stage.Add(Part("Pedestal", "Cylinder", {0.0f, 0.17f, 0.0f}, {1.0f, 0.34f, 1.0f}, kDarkWood, true));
  stage.Add(Part("Trim", "Cylinder", {0.0f, 0.33f, 0.0f}, {1.04f, 0.04f, 1.04f}, kGold, false));
  stage.Add(Part("Cushion", "Cylinder", {0.0f, kStageTop - 0.05f, 0.0f}, {0.9f, 0.1f, 0.9f}, kVelvet, true));
  // DisplayCat refers to this point as Stage/DropPoint, so either name can only change together
  // with that path.
  stage.Add(Anchor("DropPoint", {0.0f, kStageTop + kDropHeight, 0.0f}, kCatYaw));
  return stage;
}

// A display cat per coat. Its animator and poses carry the nested cat in and out; the cat
// itself is the game's cat template with its body, controls and voice switched off.
SceneNode DisplayCat(const Coat& coat, bool free) {
  SceneNode cat = Anchor(coat.name, {5.5f, kStageTop + kRestAbove, 0.0f}, kCatYaw);
  cat.layer = "Ignore Raycast";
  const std::string path = "Skins/" + coat.name;
  cat.components.push_back(Json{{"type", "Animator"}, {"controller", Json{{"asset", "animation/DisplayCat.json"}}}});
  cat.components.push_back(
      Json{{"type", "ProceduralPose"}, {"poses", Json{{"asset", "animation/DisplayCatPoses.json"}}}});
  cat.components.push_back(Json{{"type", "ModelMaterial"}, {"material", Json{{"asset", CoatMaterialPath(coat)}}}});
  Json skin{{"type", "CatSkinController"},
            {"price", coat.price},
            {"initPosition", Ref("Stage/DropPoint")},
            {"animator", Ref(path)}};
  if (free) skin["isUnlocked"] = true;
  cat.components.push_back(std::move(skin));
  SceneNode body = Instance("Cat", "Cat", {0.0f, -kRestAbove, 0.0f});
  body.layer = "Ignore Raycast";
  body.tag = "Untagged";  // not the player's cat
  for (const char* off : {"Rigidbody", "CatController", "CatUserInput", "CatEmotes"})
    body.components.push_back(Json{{"type", off}, {"enabled", false}});
  cat.Add(std::move(body));
  return cat;
}

Json Rect(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
  return Json{{"type", "RectTransform"},
              {"anchorMin", Json::array({anchor.x, anchor.y})},
              {"anchorMax", Json::array({anchor.x, anchor.y})},
              {"anchoredPosition", Json::array({position.x, position.y})},
              {"sizeDelta", Json::array({size.x, size.y})}};
}
Json Fill() {
  return Json{{"type", "RectTransform"},
              {"anchorMin", Json::array({0, 0})},
              {"anchorMax", Json::array({1, 1})},
              {"sizeDelta", Json::array({0, 0})}};
}
Json Panel(const glm::vec4& color, const char* sprite = "rounded") {
  Json image{{"type", "Image"}, {"color", Number4(color)}, {"sprite", sprite}};
  if (std::string(sprite) == "rounded") image["imageType"] = "Sliced";
  return image;
}
Json Label(const std::string& text, float size, const glm::vec4& color, const char* alignment = "MiddleCenter") {
  return Json{{"type", "Text"}, {"text", text},           {"fontSize", size},      {"color", Number4(color)},
              {"bold", true},   {"alignment", alignment}, {"raycastTarget", false}};
}
Json Click(const std::string& target, const std::string& component, const std::string& method) {
  return Json{{"type", "Button"}, {"onClick", Json{{"target", target}, {"component", component}, {"method", method}}}};
}

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kShade{0.10f, 0.06f, 0.05f, 0.6f};
constexpr glm::vec4 kGreen{0.20f, 0.62f, 0.30f, 0.95f};
constexpr glm::vec4 kPlum{0.55f, 0.22f, 0.45f, 0.95f};
constexpr glm::vec4 kBlue{0.22f, 0.45f, 0.75f, 0.95f};

// A control: a rounded panel with a label, calling the shop's operation when tapped.
SceneNode Control(const std::string& name, Json rect, const glm::vec4& color, const std::string& text, float size,
                  Json click) {
  SceneNode control = Group(name);
  control.components = {std::move(rect), Panel(color), std::move(click)};
  SceneNode label = Group("Label");
  label.components = {Fill(), Label(text, size, kWhite)};
  control.Add(std::move(label));
  return control;
}

SceneNode Interface() {
  const std::string shop = "Shop";
  SceneNode ui = Group("ShopUI");
  ui.components.push_back(Json{{"type", "Canvas"}, {"sortingOrder", 5}});
  ui.components.push_back(Json{{"type", "SkinSelectionUIManager"},
                               {"unlockButton", Ref("ShopUI/Buy")},
                               {"selectButton", Ref("ShopUI/Wear")},
                               {"notEnoughPanel", Ref("ShopUI/NotEnoughMoney")},
                               {"moneyText", Ref("ShopUI/Money/Amount")},
                               {"priceText", Ref("ShopUI/Price")},
                               {"nameText", Ref("ShopUI/SkinName")},
                               {"wornMark", Ref("ShopUI/Worn")}});

  SceneNode title = Group("Title");
  title.components = {Rect({0.0f, 1.0f}, {480, -72}, {320, 70}),
                      Label("Pet Boutique", 46, {1.0f, 0.90f, 0.70f, 1.0f})};  // beside the lamp
  ui.Add(std::move(title));

  SceneNode money = Group("Money");
  money.components = {Rect({1.0f, 1.0f}, {-186, -72}, {300, 72}), Panel(kShade)};
  SceneNode coin = Group("Coin");
  coin.components = {Rect({0.0f, 0.5f}, {44, 0}, {56, 56}),
                     Json{{"type", "Image"}, {"sprite", "coin"}, {"raycastTarget", false}}};
  money.Add(std::move(coin));
  SceneNode amount = Group("Amount");
  amount.components = {Json{{"type", "RectTransform"},
                            {"anchorMin", Json::array({0, 0})},
                            {"anchorMax", Json::array({1, 1})},
                            {"anchoredPosition", Json::array({-20, 0})},
                            {"sizeDelta", Json::array({-40, 0})}},
                       Label("0", 44, kWhite, "MiddleRight")};
  money.Add(std::move(amount));
  ui.Add(std::move(money));

  // Pays into the wallet as the town's advertisement control does.
  SceneNode moneyForAd =
      Control("MoneyForAd", Rect({1.0f, 1.0f}, {-186, -160}, {300, 64}), kGreen, "Watch an ad: +25<sprite=0>", 28,
              Click("ShopUI/MoneyForAd", "MoneyReward", "ShowMoneyReward"));
  moneyForAd.components.push_back(Json{{"type", "MoneyReward"}, {"reward", 25}});
  ui.Add(std::move(moneyForAd));
  ui.Add(Control("Back", Rect({0.0f, 1.0f}, {170, -72}, {280, 72}), kBlue, "Back to town", 34,
                 Json{{"type", "LoadScene"}, {"scene", "Game"}}));
  ui.Add(Control("Previous", Rect({0.0f, 0.5f}, {130, 0}, {140, 140}), kShade, "<", 90,
                 Click(shop, "SkinSelectionManager", "SwitchToPrevious")));
  ui.Add(Control("Next", Rect({1.0f, 0.5f}, {-130, 0}, {140, 140}), kShade, ">", 90,
                 Click(shop, "SkinSelectionManager", "SwitchToNext")));

  // The name and the price on a plate over the wall, between the lamp and the coat's ears,
  // the worn mark beside it on the side away from the money: nothing of the stage or the coat on it is hidden behind
  // them on any screen shape, and the corners stay free for the way back and the money.
  SceneNode plate = Group("Plate");
  plate.components = {Rect({0.5f, 1.0f}, {0, -178}, {520, 130}), Panel(kShade)};
  ui.Add(std::move(plate));
  SceneNode name = Group("SkinName");
  name.components = {Rect({0.5f, 1.0f}, {0, -152}, {500, 80}), Label("", 60, kWhite)};
  ui.Add(std::move(name));
  SceneNode price = Group("Price");
  price.components = {Rect({0.5f, 1.0f}, {0, -208}, {500, 60}), Label("", 44, {1.0f, 0.86f, 0.45f, 1.0f})};
  ui.Add(std::move(price));
  SceneNode worn = Group("Worn");
  worn.components = {Rect({0.5f, 1.0f}, {-390, -152}, {200, 56}), Panel({0.86f, 0.68f, 0.30f, 0.95f})};
  SceneNode wornLabel = Group("Label");
  wornLabel.components = {Fill(), Label("WORN", 32, kWhite)};
  worn.Add(std::move(wornLabel));
  ui.Add(std::move(worn));
  ui.Add(Control("Buy", Rect({0.5f, 0.0f}, {0, 215}, {420, 100}), kPlum, "BUY", 54,
                 Click(shop, "SkinSelectionManager", "UnlockCurrentSkin")));
  ui.Add(Control("Wear", Rect({0.5f, 0.0f}, {0, 215}, {420, 100}), kGreen, "WEAR", 54,
                 Click(shop, "SkinSelectionManager", "SelectCurrentSkin")));

  SceneNode panel = Group("NotEnoughMoney");
  panel.active = false;
  panel.components = {Fill(), Json{{"type", "Image"}, {"color", Number4({0.05f, 0.02f, 0.02f, 0.7f})}}};
  SceneNode window = Group("Window");
  window.components = {Rect({0.5f, 0.5f}, {0, 0}, {820, 420}), Panel({0.35f, 0.16f, 0.22f, 0.97f})};
  SceneNode message = Group("Message");
  message.components = {Rect({0.5f, 0.5f}, {0, 90}, {760, 90}),
                        Label("Not enough money", 60, {1.0f, 0.8f, 0.6f, 1.0f})};
  window.Add(std::move(message));
  SceneNode hint = Group("Hint");
  hint.components = {Rect({0.5f, 0.5f}, {0, 10}, {760, 60}),
                     Label("Earn more with quests, coins or an ad", 32, kWhite)};
  window.Add(std::move(hint));
  window.Add(Control("Close", Rect({0.5f, 0.5f}, {0, -120}, {300, 90}), kBlue, "OK", 44,
                     Click("ShopUI", "SkinSelectionUIManager", "CloseNotEnoughPanel")));
  panel.Add(std::move(window));
  ui.Add(std::move(panel));
  return ui;
}

}  // namespace

std::deque<SceneNode> ShopScene() {
  std::deque<SceneNode> roots;
  roots.push_back(Environment());
  roots.push_back(Room());
  roots.push_back(Stage());
  SceneNode skins = Group("Skins");
  Json list = Json::array();
  for (std::size_t i = 0; i < Coats().size(); ++i) {
    skins.Add(DisplayCat(Coats()[i], i == 0));
    list.push_back(Ref("Skins/" + Coats()[i].name));
  }
  roots.push_back(std::move(skins));
  SceneNode shop = Group("Shop");
  shop.components.push_back(Json{{"type", "SkinSelectionManagerInstaller"}});
  shop.components.push_back(Json{{"type", "SkinSelectionManager"}, {"skins", list}});
  roots.push_back(std::move(shop));
  roots.push_back(Instance("AdsManager", "AdsManager", glm::vec3(0.0f)));
  roots.push_back(Interface());
  // The shop's own tune, the same wherever the camera looks.
  SceneNode music = Group("Music");
  music.components.push_back(Json{{"type", "AudioSource"},
                                  {"clip", Json{{"asset", "sounds/music_shop.wav"}}},
                                  {"volume", 0.3},
                                  {"loop", true},
                                  {"spatial", false},
                                  {"music", true}});
  roots.push_back(std::move(music));
  return roots;
}

}  // namespace towngen
