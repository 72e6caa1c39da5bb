#pragma once
// A camera: where the world is seen from (its transform, looking along its forward)
// and how (field of view, clip planes, the colour behind everything). The main camera
// is the first enabled camera tagged "MainCamera", or else the first enabled camera.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/ColorVector.h"
#include "engine/render/RenderWorld.h"

namespace engine {

class Camera final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.InRange("fieldOfView", &Camera::fieldOfView, 1.0f, 179.0f)
        .InRange("nearClipPlane", &Camera::nearClipPlane, 0.001f, 100.0f);
    f.InRange("farClipPlane", &Camera::farClipPlane, 0.1f, 100000.0f);
    f("backgroundColor", &Camera::backgroundColor_)("cullingMask", &Camera::cullingMask)("subjectLeastLight",
                                                                                         &Camera::subjectLeastLight);
    f.InRange("fadeNearDistance", &Camera::fadeNearDistance, 0.0f, 100.0f);
  }

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 500.0f;
  LayerMask cullingMask = LayerMask::Everything();
  // Small things (people, props; under kFadeSize across) that come nearer the lens than
  // this fade out instead of filling the view; 0 leaves them be. The model of `subject`
  // (the renderers whose shadow it casts, see MeshRenderer::castShadow) never fades.
  float fadeNearDistance = 0.0f;
  static constexpr float kFadeSize = 2.5f;
  // What the camera is about (the camera rig sets the live camera's follow target).
  Ptr<GameObject> subject;
  // However dark the scene, the subject's model shows at least this share (0..1) of its
  // own colours, so the player's cat stays readable at night away from the lamps; by day,
  // with more light than that, it is lit like everything else.
  float subjectLeastLight = 0.0f;

  // The main camera of the current world, or null.
  static Camera* main();

  Color backgroundColor() const;
  void SetBackgroundColor(const Color& c);
  // Width over height of what the camera draws into (16:9 without a window).
  float aspect() const;
  // How far the near clip plane's corners lie from the camera: nothing solid may come
  // nearer, or the view shows its inside.
  float nearPlaneReach() const;
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  // x, y in 0..1 from the bottom left of the view; z the distance in front of the camera.
  glm::vec3 WorldToViewportPoint(const glm::vec3& point) const;

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec4 backgroundColor_{0.55f, 0.72f, 0.90f, 1.0f};
  RenderWorldEntry<Camera> entry_;
};

}  // namespace engine
