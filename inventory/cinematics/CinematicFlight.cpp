/*
 * Flies along timed keys and then eases into the camera's rest pose. Enabling rewinds the clock,
 * Update advances it, Place picks the spline or the landing for that time, and Show moves this
 * object and passes the same pose to the blend, which applies it in LateUpdate. The end calls run
 * once per enabling.
 */
#include "inventory/cinematics/CinematicFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Glm.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

namespace {

// Catmull-Rom through p1..p2, with p0 and p3 as the neighbours that shape the bend.
Vector3 Spline(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Eases in and out, with input clamped to 0..1: 0.25 gives about 0.16, and 0.5 stays 0.5.
float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Points closer than 0.0001 give no usable direction, so the identity rotation is returned instead
// of normalizing a near-zero vector.
Quaternion Facing(const Vector3& from, const Vector3& to) {
    const Vector3 direction = to - from;
    return glm::length(direction) > 1e-4f ? Math::LookRotation(glm::normalize(direction)) : Quaternion{1, 0, 0, 0};
}

}  // namespace

float CinematicFlight::Duration() const { return (_keys.empty() ? 0.0f : _keys.back().time) + _landing; }

void CinematicFlight::OnEnable() {
    _elapsed = 0;
    _ended = false;
    Place(0);
}

void CinematicFlight::Update() {
    if (_ended) return;
    _elapsed += Time::DeltaTime();
    if (_elapsed < Duration()) {
        Place(_elapsed);
        return;
    }
    // A frame can overshoot the end, so the exact final pose is placed before the end calls run.
    Place(Duration());
    _ended = true;
    _onEnd.Invoke();
}

void CinematicFlight::Place(float time) {
    if (_keys.empty()) return;
    const float last = _keys.back().time;
    if (time < last) {
        // Finds the last key at or before the time. With keys at 0, 2 and 5 and time 3, i is 1 and
        // t is (3 - 2) / 3, about 0.33.
        std::size_t i = 0;
        while (i + 1 < _keys.size() && _keys[i + 1].time <= time) ++i;
        const CinematicKey& a = _keys[i];
        const CinematicKey& b = _keys[std::min(i + 1, _keys.size() - 1)];
        const CinematicKey& before = _keys[i > 0 ? i - 1 : 0];
        // At either end the missing neighbour is replaced by the end key itself.
        const CinematicKey& after = _keys[std::min(i + 2, _keys.size() - 1)];
        const float span = b.time - a.time;
        // Keys may share a time; a zero span takes the later key instead of dividing by zero.
        const float t = span > 0 ? (time - a.time) / span : 1.0f;
        const Vector3 position = Spline(before.position, a.position, b.position, after.position, t);
        const Vector3 lookAt = Spline(before.lookAt, a.lookAt, b.lookAt, after.lookAt, t);
        Show(position, Facing(position, lookAt));
        return;
    }
    // The landing: from the last key into the player's view.
    const CinematicKey& end = _keys.back();
    const CinematicCameraBlend* blend = _blend.Get();
    // Asked again on each call, so the landing follows a moving rig. Without a blend the last
    // key's pose is held.
    const Vector3 restPosition = blend ? blend->RestPosition() : end.position;
    const Quaternion restRotation = blend ? blend->RestRotation() : Facing(end.position, end.lookAt);
    // A landing time of 0 jumps straight to the rest pose.
    const float t = _landing > 0 ? SmoothStep((time - last) / _landing) : 1.0f;
    Show(glm::mix(end.position, restPosition, t), glm::slerp(Facing(end.position, end.lookAt), restRotation, t));
}

void CinematicFlight::Show(const Vector3& position, const Quaternion& rotation) {
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
    if (CinematicCameraBlend* blend = _blend.Get()) blend->SetView(position, rotation);
}

void CinematicFlight::ValidateFields(ReadContext& context) const {
    if (_keys.empty()) context.At("_keys", [&] { context.Fail("a flight needs at least one key"); });
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        const float time = _keys[i].time;
        // Equal times are accepted, but a step back is not, as Place searches the keys in order.
        const bool ordered = i == 0 ? time >= 0 : time >= _keys[i - 1].time;
        if (!std::isfinite(time) || !ordered)
            context.At("_keys", [&] { context.At(i, [&] { context.Fail("key times must start at 0 or later and never go back"); }); });
    }
    if (!std::isfinite(_landing) || _landing < 0)
        context.At("_landing", [&] { context.Fail("expected a landing time of at least 0"); });
    const auto& calls = _onEnd.Calls();
    // Only the operation's name is compared, not the object it is called on.
    const bool endsTheIntro =
        std::any_of(calls.begin(), calls.end(), [](const CallList::Call& call) { return call.operation == "OnCinematicEnd"; });
    if (!endsTheIntro)
        context.At("_onEnd", [&] {
            context.Fail("the cinematic's end is not bound to OnCinematicEnd: the HUD and the rod would never come back");
        });
}

}  // namespace game

REGISTER_COMPONENT(game::CinematicFlight)
