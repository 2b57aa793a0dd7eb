/*
 * Wires a trigger to the ambient sound thread: a player collider entering plays the zone's sound,
 * one leaving stops it.
 */
#include "world/audio/EnvironmentAudioController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

EnvironmentOnceAudioThread* EnvironmentAudioController::Thread() {
    // Looked up on first use and kept; the result can still be null, so callers check it.
    if (!_environmentOnceAudioThread) _environmentOnceAudioThread.Reset(GetComponent<EnvironmentOnceAudioThread>());
    return _environmentOnceAudioThread.Get();
}

bool EnvironmentAudioController::IsPlayer(const Collider& other) const {
    return _playerLayer.Contains(other.GetGameObject().Layer());
}

void EnvironmentAudioController::OnEnable() {
    // Starting from an empty set keeps a repeated enabling from hearing each crossing twice.
    _subscriptions.Clear();
    // A trigger named in the scene data wins over the one on this object.
    ColliderTriggerModel* trigger = _colliderTriggerModel ? _colliderTriggerModel.Get() : GetComponent<ColliderTriggerModel>();
    if (!trigger) {
        Log::Error("EnvironmentAudioController on " + GetGameObject().Name() + ": no ColliderTriggerModel to hear");
        return;
    }
    _subscriptions.Add(trigger->OnEnteredTrigger, [this](Collider& other) {
        if (!IsPlayer(other)) return;
        if (EnvironmentOnceAudioThread* thread = Thread()) thread->PlayOnce(sound);
    });
    _subscriptions.Add(trigger->OnExitedTrigger, [this](Collider& other) {
        if (!IsPlayer(other)) return;
        if (EnvironmentOnceAudioThread* thread = Thread()) thread->StopAudio();
    });
}

}  // namespace game

REGISTER_COMPONENT(game::EnvironmentAudioController)
