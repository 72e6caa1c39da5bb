#pragma once
// Keeps count, frame by frame, of how well the main camera sees what the live virtual
// camera looks at (its aim point: the cat's head): frames with something solid between
// the two (a ray against every collider but those on "Ignore Raycast", triggers passed
// through), and frames with the camera inside something, where the near clip plane
// reaches into a solid collider or into the box of a renderer of the followed model (its
// fur, say). The rig (CameraRig) records one look per update; a run's report reads it.
#include <glm/vec3.hpp>

namespace engine {

class Camera;
class Transform;

class CameraWatch {
 public:
  // The main camera at camera, looking at aim; target is the followed model, or null.
  void Record(const glm::vec3& aim, const Camera& camera, const Transform* target);

  long framesBlocked() const { return framesBlocked_; }
  long framesInside() const { return framesInside_; }
  const glm::vec3& position() const { return position_; }
  // From the aim point to the camera, in the last look.
  float distance() const { return distance_; }

 private:
  static bool Blocked(const glm::vec3& aim, const glm::vec3& camera);
  // reach: how far the near clip plane's corners lie from the camera.
  static bool Inside(const glm::vec3& camera, float reach, const Transform* target);

  long framesBlocked_ = 0;
  long framesInside_ = 0;
  glm::vec3 position_{0.0f};
  float distance_ = 0;
};

}  // namespace engine
