// Walking and looking by pointer input alone: a finger on the joystick toward ground points,
// and drags of the view until a world point sits under the centre dot.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "tests/fishing/PointerPlay.h"
#include "world/input/JoystickView.h"
#include "world/player/WorldCameraModel.h"

namespace playertest {

inline Vector2 GroundOf(const Vector3& point) { return {point.x, point.z}; }

// A finger on the joystick, pushed all the way toward a direction on the ground.
class JoystickFinger {
public:
    JoystickFinger() : _centre(CentreOf<JoystickView>()) {}
    ~JoystickFinger() { Release(); }
    void Push(const Vector2& groundDirection) {
        const Transform& player = Hub().GetTransform();
        const Vector3 forward = player.Forward(), right = player.Right();
        const Vector2 local{groundDirection.x * right.x + groundDirection.y * right.z,
                            groundDirection.x * forward.x + groundDirection.y * forward.z};
        if (glm::length(local) < 1e-4f) return;
        const Vector2 at = _centre + glm::normalize(local) * 300.0f;
        if (!_down) EventSystem::Down(_centre);
        _down = true;
        EventSystem::Move(at);
        _at = at;
    }
    void Release() {
        if (_down) EventSystem::Up(_at);
        _down = false;
    }

private:
    Vector2 _centre;
    Vector2 _at{0, 0};
    bool _down = false;
};

// Walks through ground points, each reached within `reach` metres; false (with where it
// stopped) when the player stops short.
inline bool WalkThrough(TestEngine& engine, const std::vector<Vector2>& path, std::string& where, float reach = 0.3f) {
    JoystickFinger finger;
    for (const Vector2& point : path) {
        int still = 0;
        Vector2 last = GroundOf(PlayerPosition());
        for (int frame = 0; glm::length(point - GroundOf(PlayerPosition())) > reach; ++frame) {
            if (frame > 60 * 30 || still > 60) {
                where = "stuck at " + std::to_string(last.x) + ", " + std::to_string(last.y) + " on the way to " +
                        std::to_string(point.x) + ", " + std::to_string(point.y);
                return false;
            }
            finger.Push(point - GroundOf(PlayerPosition()));
            engine.Step(1);
            const Vector2 now = GroundOf(PlayerPosition());
            still = glm::length(now - last) < 0.002f ? still + 1 : 0;
            last = now;
        }
    }
    finger.Release();
    engine.Step(30);  // the axes glide back to rest
    return true;
}

// Walks one way until something stops the player.
inline void WalkUntilStopped(TestEngine& engine, const Vector2& direction) {
    JoystickFinger finger;
    int still = 0;
    Vector2 last = GroundOf(PlayerPosition());
    for (int frame = 0; frame < 60 * 10 && still < 20; ++frame) {
        finger.Push(direction);
        engine.Step(1);
        const Vector2 now = GroundOf(PlayerPosition());
        still = glm::length(now - last) < 0.002f ? still + 1 : 0;
        last = now;
    }
    finger.Release();
    engine.Step(30);
}

// Drags the view, away from the HUD, until `done` holds or the point sits under the centre;
// which way a drag turns the view is found as a player finds it: by dragging and seeing.
inline bool DragViewOnto(TestEngine& engine, const Vector3& point, const std::function<bool()>& done) {
    Camera& eye = *Find<WorldCameraModel>().WorldCamera();
    const Vector2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    const Vector2 dragFrom{Screen::Width() * 0.6f, Screen::Height() * 0.45f};
    auto offCentre = [&] {
        const Vector3 onScreen = eye.WorldToScreenPoint(point);
        return onScreen.z > 0 ? Vector2{onScreen.x, onScreen.y} - centre : Vector2{Screen::Width() * 0.5f, 0};
    };
    Vector2 way{1, 1};
    for (int drag = 0; drag < 200 && !done(); ++drag) {
        const Vector2 before = offCentre();
        Vector2 step = before * way * 0.3f;
        if (glm::length(step) > 60) step = glm::normalize(step) * 60.0f;
        EventSystem::Down(dragFrom);
        EventSystem::Move(dragFrom + step);
        engine.Step(1);
        EventSystem::Up(dragFrom + step);
        engine.Step(3);
        const Vector2 after = offCentre();
        if (std::abs(after.x) > std::abs(before.x) + 1) way.x = -way.x;
        if (std::abs(after.y) > std::abs(before.y) + 1) way.y = -way.y;
    }
    return done();
}

}  // namespace playertest
