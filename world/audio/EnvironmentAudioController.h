#pragma once
// An ambient sound zone: while the player is inside its trigger its loop plays, cross-faded
// in and out by the place's EnvironmentOnceAudioThread (found on the same object). Colliders of
// other layers are ignored.
//
// Scene data: { "type": "EnvironmentAudioController", "_colliderTriggerModel": { "ref": "..." },
//               "_playerLayer": ["Player"], "sound": "EnvironmentIsland" }
#include "core/Game.h"
#include "core/audio/AudioID.h"
#include "engine/physics/LayerMaskJson.h"
#include "world/audio/EnvironmentOnceAudioThread.h"
#include "world/zones/ColliderTriggerModel.h"

namespace game {

class EnvironmentAudioController : public Behaviour {
public:
    AudioID Sound() const { return sound; }
    EnvironmentOnceAudioThread* Thread();

    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    FIELDS(EnvironmentAudioController, _colliderTriggerModel, _playerLayer, sound)

private:
    bool IsPlayer(const Collider& other) const;

    Handle<ColliderTriggerModel> _colliderTriggerModel;
    engine::LayerMask _playerLayer = engine::LayerMask::None();
    AudioID sound = AudioID::None;
    Handle<EnvironmentOnceAudioThread> _environmentOnceAudioThread;
    Subscriptions _subscriptions;
};

}  // namespace game
