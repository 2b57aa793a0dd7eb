#pragma once
// A developer's preview of a pull: it puts the player on a shore looking at its water, hands
// them the rod and throws through the cast as a press would, then hooks a fish that can
// neither get away nor be landed, so the float, the line and the pull screen can be looked
// at without playing.
//     { "name": "Preview", "components": [ { "type": "FishingPullPreview", "_frames": 20,
//       "_playerPosition": [19.6, 2.2, 30], "_playerYaw": -90, "_cameraPitch": 22 } ] }
#include "core/Game.h"

namespace game {

class FishingPullPreview : public Behaviour {
public:
    void Update() override;
    FIELDS(FishingPullPreview, _frames, _playerPosition, _playerYaw, _cameraPitch, _hookAfter)

private:
    void Hold();
    void Throw();

    int _frames = 20;
    Vector3 _playerPosition{19.6f, 2.2f, 30};
    float _playerYaw = -90;
    float _cameraPitch = 22;
    float _hookAfter = 0.6f;  // seconds from the landing to the hook

    int _seen = 0;
    float _landedAt = -1;
    bool _hooked = false;
    Subscriptions _subscriptions;
};

}  // namespace game
