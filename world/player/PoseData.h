/*
 * Converts engine vectors and quaternions to plain serializable records and back, with defaults of
 * the origin and no rotation.
 */
#pragma once
// A point and a rotation as saved records write them: {"x","y","z"} and {"x","y","z","w"}.
#include "engine/math/Math.h"
#include "engine/serialization/Fields.h"

namespace game {

struct PointData {
    float x = 0, y = 0, z = 0;
    PointData() = default;
    explicit PointData(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    Vector3 ToVector() const { return {x, y, z}; }
    bool operator==(const PointData&) const = default;
    FIELDS(PointData, x, y, z)
};

struct RotationData {
    float x = 0, y = 0, z = 0, w = 1;
    RotationData() = default;
    explicit RotationData(const Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    // The constructor takes w first, unlike the record's field order. Normalizing restores unit
    // length after rounding in saved numbers; operator== still compares the raw fields.
    Quaternion ToQuaternion() const { return glm::normalize(Quaternion(w, x, y, z)); }
    bool operator==(const RotationData&) const = default;
    FIELDS(RotationData, x, y, z, w)
};

}  // namespace game
