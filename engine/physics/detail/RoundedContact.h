#pragma once
// Whether a sphere or a capsule touches another sphere, capsule or box, measured as Bullet
// measures them but without its contact solver: a rounded shape by its core (RoundedCore.h),
// a box by its inner core rounded out by its collision margin. `allowance` is how far apart
// the two may be and still count. Exact up to float rounding, where Bullet's general solver
// iterates to a tolerance: at the very edge the two answers may differ by a few microns.
#include <optional>

#include <LinearMath/btScalar.h>

#include "engine/physics/detail/RoundedCore.h"

class btBoxShape;
class btCollisionShape;
class btTransform;

namespace engine::detail {

bool RoundedTouch(const RoundedCore& x, const RoundedCore& y, btScalar allowance);
bool RoundedTouchesBox(const RoundedCore& rounded, const btBoxShape& box, const btTransform& pose, btScalar allowance);
// Either of the above for a sphere, capsule or box at `pose`; none for other shapes.
std::optional<bool> RoundedTouchesShape(const RoundedCore& rounded, const btCollisionShape& shape,
                                        const btTransform& pose, btScalar allowance);

}  // namespace engine::detail
