#pragma once
// Drives the two follow cameras of the player: a free-look orbit camera, locked behind the
// cat until the "Camera" button unlocks it, and a look-at camera. Every interaction of the
// cat (eating, drinking, their end or cancel) swaps which of the two is live.
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/LookAtCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Player;

class PlayerCamera : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("cameraLookingAtObject", &PlayerCamera::cameraLookingAtObject);
  }

  engine::Ptr<engine::LookAtCamera> cameraLookingAtObject;
  static void DeclareDependencies(engine::DependencyList& d);

  bool IsLocked() const { return isLocked; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void LockCamera();
  void UnlockCamera();
  void SwitchCamerasOnAction();

  engine::Ptr<engine::FreeLookCamera> camera;
  float xMaxSpeed = 0;
  bool isLocked = false;
  engine::Ptr<Player> player_;
  engine::Connection catInteract_;
};
