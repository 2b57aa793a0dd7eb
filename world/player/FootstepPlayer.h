#pragma once
// The player's footsteps: in each physics step the distance covered (speed times the fixed
// step) adds up, and every m_WalkStepLength of it is one stride: OnFootStep (the step count
// listens) and a sound by surface: ground, shallow water (standing above the water level by
// at most _waterFootLevelOffset) or swimming. On land nothing counts while airborne. At the
// start and at every change of movement mode the count begins at 0.9 of a stride.
//
// Scene data: { "type": "FootstepPlayer", "_waterFootLevelOffset": 0.4,
//               "_groundStepIds": ["PlayerFootstep01", ...], "_waterStepIds": [...], "_waterSwimIds": [...],
//               "m_WalkStepLength": 1.7, "_playerCharacterController": { "ref": "/Player", "component": "CharacterController" } }
// An empty sound list is broken scene data and stops the game.
#include <vector>

#include "core/audio/AudioID.h"
#include "engine/physics/LayerMaskJson.h"
#include "world/player/PlayerBehaviour.h"

namespace engine {
class CharacterController;
}

namespace game {

class PlayerMovementModel;

enum class FootType { Left = 0, Right = 1 };

class FootstepPlayer : public PlayerBehaviour {
public:
    void Awake() override;
    // Each sound list has a sound and a stride has a length, checked where the scene gives them.
    void ValidateFields(ReadContext& context) const;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // One stride: OnFootStep, then its sound.
    void PlayFootstep();
    static AudioID GetRandomAudioID(const std::vector<AudioID>& ids);
    AudioID GetSurfaceAudioID();
    bool IsOnWaterLine();
    float GetStepLength() const { return m_WalkStepLength; }
    float GetVolumeFactor() const { return m_WalkVolumeFactor; }
    float AccumulatedDistance() const { return m_AccumulatedDistance; }

    Event<> OnFootStep;

    FIELDS(FootstepPlayer, m_LandSpeedThreeshold, m_Mask, _waterFootLevelOffset, _groundStepIds, _waterStepIds,
           _waterSwimIds, m_WalkStepLength, m_RunStepLength, m_SwimStepLength, m_WalkVolumeFactor, m_RunVolumeFactor,
           _playerCharacterController)

private:
    PlayerMovementModel* Movement();
    void ResetStride() { m_AccumulatedDistance = 0.9f * m_WalkStepLength; }

    float m_LandSpeedThreeshold = 3;
    engine::LayerMask m_Mask;
    float _waterFootLevelOffset = 0;
    std::vector<AudioID> _groundStepIds;
    std::vector<AudioID> _waterStepIds;
    std::vector<AudioID> _waterSwimIds;
    float m_WalkStepLength = 1.7f;
    float m_RunStepLength = 2;
    float m_SwimStepLength = 4;
    float m_WalkVolumeFactor = 0.5f;
    float m_RunVolumeFactor = 1;
    FootType m_LastFroundedFoot = FootType::Left;
    float m_AccumulatedDistance = 0;
    Handle<engine::CharacterController> _playerCharacterController;
    Handle<PlayerMovementModel> _movement;
    EventToken _modeToken;
};

}  // namespace game
