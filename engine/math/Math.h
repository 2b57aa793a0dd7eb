#pragma once
#include "engine/math/Glm.h"

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace Math {

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

// World axes: left-handed, X right, Y up, Z forward.
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};

// Euler angles in degrees: x pitch about X, y yaw about Y, z roll about Z,
// applied roll first, then pitch, then yaw.
Quaternion EulerToQuaternion(const Vector3& degrees);
// The inverse, each angle in 0..360.
Vector3 QuaternionToEuler(const Quaternion& rotation);
// An angle wrapped into 0..360.
float WrapAngle(float degrees);

// Rotation that turns Forward toward direction with Up as close to up as it can.
Quaternion LookRotation(const Vector3& direction, const Vector3& up = Up);

float Clamp01(float value);
float Lerp(float from, float to, float t);
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);

}  // namespace Math
}  // namespace engine
