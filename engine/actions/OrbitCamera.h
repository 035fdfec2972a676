// The orbit camera under the 2D projection: a horizontal drawing factor cos(z + dz u) about the node's
// anchor, so a half turn shows the node mirrored and a quarter turn edge-on. The radius does not matter.
#pragma once

#include "engine/scene/Action.h"

namespace eng {

class OrbitCamera : public FiniteTimeAction {
public:
    // Angles in degrees. Only the z angle turns in 2D: a non-zero x angle or dx is logged and taken as 0
    // (autoreleased).
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    // Sets the node's orbit factor to cos(z + dz u); the last value stays after the end.
    void update(float u) override;

private:
    OrbitCamera(float duration, float angleZ, float deltaAngleZ)
        : FiniteTimeAction(duration), m_angleZ(angleZ), m_deltaZ(deltaAngleZ) {}
    float m_angleZ;
    float m_deltaZ;
};

// cos of degrees, exact at multiples of 90 (so a quarter turn gives a zero factor, not 6e-17).
[[nodiscard]] double cosDegrees(double degrees);

}  // namespace eng
