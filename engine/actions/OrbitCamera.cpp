/*
 * Turns progress into an angle about z and hands its cosine to the node as its orbit factor. Radii
 * are ignored, and x angles are only logged.
 */
#include "engine/actions/OrbitCamera.h"

#include <cmath>
#include <numbers>

#include "engine/actions/ActionChecks.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

double cosDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 1.0;
    const double r = std::fmod(degrees, 360.0);
    const double quarter = r / 90.0;
    // Quarter turns come from a table because std::cos(pi / 2) isn't exactly 0.
    if (quarter == std::floor(quarter)) {
        static constexpr double kExact[] = {1.0, 0.0, -1.0, 0.0};
        const int q = static_cast<int>(quarter);
        // The remainder can be negative: -90 degrees gives q = -1, which wraps to index 3 and
        // yields 0.
        return kExact[((q % 4) + 4) % 4];
    }
    return std::cos(r * std::numbers::pi / 180.0);
}

OrbitCamera* OrbitCamera::create(float duration, float /*radius*/, float /*deltaRadius*/, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    if (angleX != 0.0f || deltaAngleX != 0.0f)
        log("OrbitCamera: x angle %g / %g has no effect in 2D; taken as 0", static_cast<double>(angleX),
            static_cast<double>(deltaAngleX));
    auto* a = new OrbitCamera(checkedDuration(duration, "OrbitCamera"), angleZ, deltaAngleZ);
    a->autorelease();
    return a;
}

void OrbitCamera::update(float u) {
    Node* node = getTarget();
    if (!node) return;
    // From 0 with a delta of 180, u = 0.5 gives 90 degrees and factor 0; u = 1 gives -1.
    const double angle = static_cast<double>(m_angleZ) + static_cast<double>(m_deltaZ) * static_cast<double>(u);
    node->setOrbitFactor(static_cast<float>(cosDegrees(angle)));
}

}  // namespace eng
