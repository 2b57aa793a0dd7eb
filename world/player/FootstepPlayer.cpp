/*
 * Turns the player's motion into footstep events and sounds. FixedUpdate takes velocity and the
 * grounded flag from the player hub and the mode from the movement model, and calls PlayFootstep
 * when a stride is full. PlayFootstep raises its event before choosing a sound from one of three
 * lists. The subscription made in OnEnable restarts the stride at each mode change, and OnDisable
 * must drop it with the same token.
 */
#include "world/player/FootstepPlayer.h"

#include <cmath>

#include "core/audio/AudioSystem.h"
#include "engine/app/Application.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/PlayerMovementModel.h"

namespace game {

void FootstepPlayer::ValidateFields(ReadContext& context) const {
    const std::pair<const char*, const std::vector<AudioID>*> lists[] = {
        {"_groundStepIds", &_groundStepIds}, {"_waterStepIds", &_waterStepIds}, {"_waterSwimIds", &_waterSwimIds}};
    for (const auto& [name, list] : lists)
        if (list->empty()) context.At(name, [&] { context.Fail("is empty (a stride needs a sound)"); });
    // The finite check matters as well as the sign: an infinite stride would never be completed,
    // and a zero one would sound in every physics step.
    if (!(std::isfinite(m_WalkStepLength) && m_WalkStepLength > 0))
        context.At("m_WalkStepLength", [&] { context.Fail("must be above 0"); });
}

// A player built in code has no file to name: the same rules stop the game here.
void FootstepPlayer::Awake() {
    (void)m_LastFroundedFoot;
    const std::pair<const char*, const std::vector<AudioID>*> lists[] = {
        {"_groundStepIds", &_groundStepIds}, {"_waterStepIds", &_waterStepIds}, {"_waterSwimIds", &_waterSwimIds}};
    for (const auto& [name, list] : lists) {
        if (!list->empty()) continue;
        Log::Error("FootstepPlayer " + GetGameObject().Path() + ": " + name + " is empty (a stride needs a sound)");
        Application::Quit(1);
    }
    if (!(std::isfinite(m_WalkStepLength) && m_WalkStepLength > 0)) {
        Log::Error("FootstepPlayer " + GetGameObject().Path() + ": m_WalkStepLength must be above 0");
        Application::Quit(1);
    }
}

// A search that finds nothing is repeated at the next call, so a movement model that appears later
// is still picked up.
PlayerMovementModel* FootstepPlayer::Movement() {
    if (!_movement) _movement.Reset(SceneManager::FindObjectOfType<PlayerMovementModel>());
    return _movement.Get();
}

void FootstepPlayer::Start() { ResetStride(); }

void FootstepPlayer::OnEnable() {
    if (PlayerMovementModel* movement = Movement())
        _modeToken = movement->OnChangeMovementID.Subscribe([this] { ResetStride(); });
}

void FootstepPlayer::OnDisable() {
    // Reads the cached handle instead of calling Movement(), so switching off never starts a scene
    // search.
    if (PlayerMovementModel* movement = _movement.Get()) movement->OnChangeMovementID.Unsubscribe(_modeToken);
    _modeToken = {};
}

void FootstepPlayer::FixedUpdate() {
    PlayerEventHandler* hub = Player();
    PlayerMovementModel* movement = Movement();
    if (!hub || !movement) return;
    // The grounded flag counts in Ground mode only; in other modes the distance adds up regardless
    // of it.
    if (movement->MovementID() == PlayerMovementID::Ground && !hub->IsGrounded.Value()) return;
    // The length covers all three axes, so vertical speed counts too. With a stride of 1.7, a
    // speed of 4 and a fixed step of 0.02, each call adds 0.08: from the starting 1.53 the third
    // call completes a stride, and from 0 it takes 22 calls.
    m_AccumulatedDistance += glm::length(hub->Velocity.Value()) * Time::FixedDeltaTime();
    if (m_AccumulatedDistance >= m_WalkStepLength) {
        PlayFootstep();
        // The surplus is dropped, not carried over, so at most one stride is played per physics
        // step.
        m_AccumulatedDistance = 0;
    }
}

void FootstepPlayer::PlayFootstep() {
    // Raised before the sound is chosen, so listeners count the stride even when no sound or audio
    // system is available.
    OnFootStep.Invoke();
    const AudioID sound = GetSurfaceAudioID();
    if (sound == AudioID::None) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(sound);
}

AudioID FootstepPlayer::GetRandomAudioID(const std::vector<AudioID>& ids) {
    if (ids.empty()) return AudioID::None;
    // The list size is passed as the upper bound, so the index is valid only because Range
    // excludes it for integers.
    return ids[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ids.size())))];
}

AudioID FootstepPlayer::GetSurfaceAudioID() {
    const PlayerMovementModel* movement = Movement();
    // Without a movement model this test fails, and so does IsOnWaterLine, which leaves the ground
    // sounds as the fallback.
    if (movement && movement->MovementID() != PlayerMovementID::Ground) return GetRandomAudioID(_waterSwimIds);
    return GetRandomAudioID(IsOnWaterLine() ? _waterStepIds : _groundStepIds);
}

bool FootstepPlayer::IsOnWaterLine() {
    const PlayerMovementModel* movement = Movement();
    if (!movement) return false;
    const float height = _playerCharacterController ? _playerCharacterController->GetTransform().Position().y
                                                    : GetTransform().Position().y;
    const float water = movement->WaterLevel();
    // With water at 10 and an offset of 0.4, a height of 10.3 is shallow water, while exactly 10
    // or 10.5 is not. An offset of 0 leaves no shallow band.
    return height > water && height <= water + _waterFootLevelOffset;
}

REGISTER_COMPONENT(game::FootstepPlayer)

}  // namespace game
