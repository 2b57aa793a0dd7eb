#pragma once
// The small steps the creature movers share: moving and turning toward a goal by at most so
// much in one frame.
#include <algorithm>
#include <cmath>

#include "core/Game.h"

namespace game::creature {

// Toward `to` by at most maxDistance; exactly `to` once within reach.
inline Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDistance) {
    const Vector3 delta = to - from;
    const float length = glm::length(delta);
    if (length <= maxDistance || length == 0) return to;
    return from + delta * (maxDistance / length);
}

// The angle between two rotations in degrees.
inline float Angle(const Quaternion& a, const Quaternion& b) {
    const float cosine = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return 2.0f * std::acos(cosine) * Math::Rad2Deg;
}

// Toward `to` by at most maxDegrees; exactly `to` once within reach.
inline Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    if (!(maxDegrees > 0)) return from;
    return glm::slerp(from, to, maxDegrees / angle);
}

// Two rotations count as equal when they differ by less than the float noise of a turn.
inline bool SameRotation(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b) > 1.0f - 1e-6f; }

}  // namespace game::creature
