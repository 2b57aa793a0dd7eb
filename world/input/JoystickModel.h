#pragma once
// The on-screen joystick's axes: the holding finger's offset from the joystick's centre,
// at most Radius long, in the joystick canvas's units. The movers read AxesNormalized.
//
// Scene data: { "type": "JoystickModel", "_radius": 90, "_smoothAxes": 8, "_smoothJoystick": 0.5 }
// A radius that is not above 0 is broken scene data and stops the game.
#include "core/Game.h"

namespace game {

class JoystickModel : public Behaviour {
public:
    void Awake() override;
    void ValidateFields(ReadContext& context) const;

    float Radius() const { return _radius; }
    float SmoothAxes() const { return _smoothAxes; }
    float SmoothJoystick() const { return _smoothJoystick; }
    bool IsDownCurrent = false;
    Vector2 Axes{0, 0};

    // Axes over Radius: at most 1 long (zero while the radius is unusable).
    Vector2 AxesNormalized() const { return _radius > 0 ? Axes / _radius : Vector2{0, 0}; }
    void SetAxes(float x, float y) { Axes = Vector2{x, y}; }
    void SetDefaultAxes() { Axes = Vector2{0, 0}; }
    void SetIsDownCurrent(bool down) {
        IsDownCurrent = down;
        OnIsDownCurrentChanged.Invoke();
    }
    void Interact() { OnInteract.Invoke(); }

    Event<> OnInteract;
    Event<> OnIsDownCurrentChanged;

    FIELDS(JoystickModel, _radius, _smoothAxes, _smoothJoystick)

private:
    float _radius = 0;
    float _smoothAxes = 0;
    float _smoothJoystick = 0;
};

}  // namespace game
