#pragma once
// The last melee hit: where, which way and how hard. Written by the tools' hits.
#include "core/Game.h"

namespace game {

class HitInfo : public Behaviour {
public:
    void SetHitPoint(const Vector3& point) { _hitPoint = point; }
    void SetHitDirection(const Vector3& direction) { _hitDirection = direction; }
    void SetyKickback(float kickback) { _kickback = kickback; }
    Vector3 HitPoint() const { return _hitPoint; }
    Vector3 HitDirection() const { return _hitDirection; }
    float Kickback() const { return _kickback; }
    FIELDS(HitInfo, _hitPoint, _hitDirection, _kickback)

private:
    Vector3 _hitPoint{0, 0, 0};
    Vector3 _hitDirection{0, 0, 0};
    float _kickback = 0;
};

}  // namespace game
