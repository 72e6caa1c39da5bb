#pragma once
// Whether a trigger touches another object, worked out directly for spheres, boxes and
// capsules (also as parts of a body's compound) instead of through Bullet's
// contact-generating narrow phase, which builds contact manifolds a trigger never uses.
//
// The answers are the ones the notices got from Bullet's contacts: two spheres or two boxes
// overlap once they touch, the other pairs while they are at most kTouchDistance apart
// (measured, as Bullet does, to a box whose edges are rounded by its collision margin; see
// RoundedContact.h), and a part of a compound only while its bounds meet the other shape's,
// in the world and in the compound's frame: the tests Bullet makes before it looks at a
// part. Bullet keeps a contact point for a few steps after the shapes part (until it drifts
// away); these answers do not, so an exit may be heard a step earlier. Meshes and other
// shapes are left to Bullet.
#include <vector>

class btCollisionObject;

namespace engine::detail {

// Fills `parts` with the parts of `other` that touch the trigger (the compound child's index,
// or -1 for a single shape) and returns true; returns false, with `parts` empty, when a
// shape of the pair is not one answered here.
bool FindTriggerOverlaps(const btCollisionObject& trigger, const btCollisionObject& other, std::vector<int>& parts);

}  // namespace engine::detail
