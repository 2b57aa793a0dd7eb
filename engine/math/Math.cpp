/*
 * Converts between Euler angles, quaternions and directions, and holds small scalar helpers. The
 * functions keep no state; angles are taken and returned in degrees and turned into radians only
 * for glm.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::Math {

Quaternion EulerToQuaternion(const Vector3& degrees) {
    const Vector3 r = degrees * Deg2Rad;
    // Applied Z, then X, then Y: q = qY * qX * qZ.
    const Quaternion yaw = glm::angleAxis(r.y, Up);
    const Quaternion pitch = glm::angleAxis(r.x, Right);
    const Quaternion roll = glm::angleAxis(r.z, Forward);
    return glm::normalize(yaw * pitch * roll);
}

float WrapAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    // fmod keeps the sign, so -90 becomes 270. A tiny negative such as -1e-6 rounds to exactly 360
    // after the addition, which the second test brings back to 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    // Snap values that differ from a whole angle by rounding noise only.
    const float rounded = std::round(wrapped);
    // 89.99999 becomes 90, and 359.99997 becomes 0 because 360 is outside the range.
    if (std::fabs(wrapped - rounded) < 1e-4f) wrapped = rounded == 360.0f ? 0.0f : rounded;
    return wrapped;
}

Vector3 QuaternionToEuler(const Quaternion& rotation) {
    const glm::mat4 m = glm::toMat4(glm::normalize(rotation));
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(m, yaw, pitch, roll);
    return {WrapAngle(pitch * Rad2Deg), WrapAngle(yaw * Rad2Deg), WrapAngle(roll * Rad2Deg)};
}

Quaternion LookRotation(const Vector3& direction, const Vector3& up) {
    const float length = glm::length(direction);
    if (length < 1e-6f) return Quaternion(1, 0, 0, 0);
    const Vector3 forward = direction / length;
    Vector3 right = glm::cross(up, forward);
    // Looking straight along up leaves no sideways direction. For forward (0, 1, 0) this
    // substitute gives right (1, 0, 0).
    if (glm::length(right) < 1e-6f) right = glm::cross(Vector3(0, 0, -1), forward);
    right = glm::normalize(right);
    const Vector3 realUp = glm::cross(forward, right);
    glm::mat3 basis(right, realUp, forward);
    return glm::normalize(glm::quat_cast(basis));
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero.
    if (from == to) return 0.0f;
    return Clamp01((value - from) / (to - from));
}
float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshooting it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine::Math
