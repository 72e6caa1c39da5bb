/*
 * Draws the interface's icons from signed distances. Each function takes a point p, with the
 * origin at the centre and y upwards, joins or cuts simple shapes into one distance that is
 * negative inside, and lets Cover turn it into opacity. The coin brings its own colours; the
 * others are plain white shapes.
 */
#include "game/hud/HudPictures.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/ui/PictureShapes.h"

using namespace engine::shapes;
using engine::Color;

std::vector<engine::SpritePicture> HudPictures() {
  return {
      {"coin", 0,
       [](glm::vec2 p) {
         const float d = Circle(p, 0.95f);
         // The distance is -0.95 at the centre and 0 at the edge, so this test picks the band
         // outside radius 0.78; the ring adds a thin line near 0.55.
         const bool rim = d > -0.17f || Ring(Circle(p, 0.55f), 0.05f) < 0;
         const bool mark = Box(p, {0.09f, 0.38f}, 0.06f) < 0;
         const Color gold{1.0f, 0.82f, 0.2f, 1}, dark{0.82f, 0.55f, 0.08f, 1};
         Color c = rim || mark ? dark : gold;
         // Opacity comes from the outer circle alone; rim and mark change only the colour.
         c.a = Cover(d);
         return c;
       }},
      {"jump", 0,
       [](glm::vec2 p) {
         const auto chevron = [&](float y) {
           return Union(Segment(p, {-0.6f, y - 0.35f}, {0, y + 0.2f}, 0.13f),
                        Segment(p, {0.6f, y - 0.35f}, {0, y + 0.2f}, 0.13f));
         };
         return White(Cover(Union(chevron(0.35f), chevron(-0.3f))));
       }},
      {"attack", 0,
       [](glm::vec2 p) {
         // A rounded pad low in the middle, with four toes in an arc above it, makes a paw.
         float d = Box(p - glm::vec2(0, -0.35f), {0.42f, 0.3f}, 0.28f);
         d = Union(d, Circle(p - glm::vec2(-0.62f, 0.12f), 0.2f));
         d = Union(d, Circle(p - glm::vec2(-0.24f, 0.5f), 0.21f));
         d = Union(d, Circle(p - glm::vec2(0.24f, 0.5f), 0.21f));
         d = Union(d, Circle(p - glm::vec2(0.62f, 0.12f), 0.2f));
         return White(Cover(d));
       }},
      {"emote", 0,
       [](glm::vec2 p) {
         float d = Ring(Circle(p, 0.82f), 0.1f);
         d = Union(d, Circle(p - glm::vec2(-0.3f, 0.25f), 0.12f));
         d = Union(d, Circle(p - glm::vec2(0.3f, 0.25f), 0.12f));
         // The max is an intersection: the ring is kept only below y = -0.1, which leaves its
         // lower arc as the mouth.
         const float smile = std::max(Ring(Circle(p - glm::vec2(0, 0.05f), 0.5f), 0.08f), p.y + 0.1f);
         return White(Cover(Union(d, smile)));
       }},
      {"camera", 0,
       [](glm::vec2 p) {
         float body = Union(Box(p - glm::vec2(0, -0.1f), {0.85f, 0.55f}, 0.15f),
                            Box(p - glm::vec2(-0.3f, 0.5f), {0.25f, 0.15f}, 0.05f));
         body = Cut(body, Ring(Circle(p - glm::vec2(0, -0.1f), 0.33f), 0.08f));
         return White(Cover(body));
       }},
      {"crouchOn", 0,
       [](glm::vec2 p) { return White(Cover(Cut(Circle(p, 0.95f), ArrowRight(Turn(p * 1.6f, 3)) / 1.6f))); }},
      {"crouchOff", 0,
       [](glm::vec2 p) {
         // Multiplying p by 1.6 shrinks the arrow, and dividing its distance by 1.6 returns it to
         // the picture's units, so its edge is as sharp as the ring's.
         return White(Cover(Union(Ring(Circle(p, 0.86f), 0.09f), ArrowRight(Turn(p * 1.6f, 3)) / 1.6f)));
       }},
      {"heart", 0,
       [](glm::vec2 p) {
         float d = Union(Circle(p - glm::vec2(-0.4f, 0.3f), 0.45f), Circle(p - glm::vec2(0.4f, 0.3f), 0.45f));
         // The upper corners lie just inside the circles, 0.44 from a centre against a radius of
         // 0.45, so the sides join without a notch.
         d = Union(d, Convex<3>(p, {{{-0.8f, 0.12f}, {0.0f, -0.85f}, {0.8f, 0.12f}}}));
         return White(Cover(d));
       }},
      {"food", 0,
       [](glm::vec2 p) {
         const glm::vec2 q = (p - glm::vec2(0.15f, 0)) * glm::vec2(1.0f, 1.8f);
         // Stretching y makes the circle an ellipse 0.65 by about 0.36; dividing by 1.8 keeps the
         // distance from being overstated along the stretched axis.
         float d = (glm::length(q) - 0.65f) / 1.8f;
         d = Union(d, Convex<3>(p, {{{-0.95f, -0.45f}, {-0.35f, 0.0f}, {-0.95f, 0.45f}}}));
         d = Cut(d, Circle(p - glm::vec2(0.45f, 0.08f), 0.08f));
         return White(Cover(d));
       }},
      {"water", 0,
       [](glm::vec2 p) {
         const float d = Union(Circle(p - glm::vec2(0, -0.3f), 0.58f),
                               Convex<3>(p, {{{-0.5f, -0.05f}, {0.5f, -0.05f}, {0, 0.95f}}}));
         return White(Cover(d));
       }},
      {"sleep", 0,
       [](glm::vec2 p) { return White(Cover(Cut(Circle(p, 0.85f), Circle(p - glm::vec2(0.42f, 0.3f), 0.7f)))); }},
      {"quest", 0,
       [](glm::vec2 p) {
         return White(Cover(Union(Segment(p, {0, 0.75f}, {0, -0.2f}, 0.16f), Circle(p - glm::vec2(0, -0.68f), 0.17f))));
       }},
  };
}

std::vector<engine::Sprite> HudInlinePictures() { return {*engine::Sprite::Named("coin")}; }
