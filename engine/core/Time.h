#pragma once
// Game time of the running world. During FixedUpdate, deltaTime is the fixed step.
// Points in time are double all the way (a float loses whole frames after a few
// hours of play); steps between frames stay float.
namespace engine {

struct Clock {
  double time = 0;       // scaled game time at the start of this frame
  double fixedTime = 0;  // game time of the last fixed step
  double unscaledTime = 0;
  float deltaTime = 0;  // scaled
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 0.3333f;  // a long hitch never runs more fixed steps than this covers
  long long frameCount = 0;
  bool inFixedStep = false;
  // While set, game time stands still (deltaTime 0, no fixed steps) and input waits;
  // real time goes on. Set while a full-screen advertisement covers the game.
  bool suspended = false;
};

class Time {
 public:
  static double time();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static double fixedTime();
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long long frameCount();
};

}  // namespace engine
