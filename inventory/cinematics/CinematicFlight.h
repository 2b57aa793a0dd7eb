#pragma once
// The intro's content: a camera flight over the islands, handed to the world camera's blend
// frame by frame. From the moment it is switched on it moves through `_keys` (a place and the
// point looked at, each at its time in seconds, smoothly through the places between), then
// over `_landing` seconds glides into the player's own view, and at that moment runs `_onEnd`
// once. The end must reach IntroCinematic.OnCinematicEnd, or the player would be left without
// the HUD and the rod: a flight whose end calls no OnCinematicEnd does not load.
//
// Scene data: { "type": "CinematicFlight", "_blend": { "ref": "/Player/World Camera", "component": "CinematicCameraBlend" },
//               "_keys": [ { "time": 0, "position": [30, 25, -20], "lookAt": [30, 2, 30] }, ... ],
//               "_landing": 1.5,
//               "_onEnd": [ { "target": { "ref": "/World/Intro", "component": "IntroCinematic" }, "operation": "OnCinematicEnd" } ] }
#include <vector>

#include "core/Game.h"
#include "engine/scene/CallList.h"
#include "inventory/cinematics/CinematicCameraBlend.h"

namespace game {

struct CinematicKey {
    float time = 0;
    Vector3 position{0, 0, 0};
    Vector3 lookAt{0, 0, 1};
    FIELDS(CinematicKey, time, position, lookAt)
};

class CinematicFlight : public Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    // How long the whole flight lasts, landing included.
    float Duration() const;
    float Elapsed() const { return _elapsed; }
    bool Ended() const { return _ended; }

    void ValidateFields(ReadContext& context) const;

    FIELDS(CinematicFlight, _blend, _keys, _landing, _onEnd)

private:
    void Place(float time);
    // Puts this object, the camera point, at the view, and hands the view to the blend.
    void Show(const Vector3& position, const Quaternion& rotation);

    Handle<CinematicCameraBlend> _blend;
    std::vector<CinematicKey> _keys;
    float _landing = 1.5f;
    CallList _onEnd;
    float _elapsed = 0;
    bool _ended = false;
};

}  // namespace game
