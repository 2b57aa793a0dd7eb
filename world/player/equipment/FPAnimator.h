#pragma once
// Turns a held object's Draw and Holster into the animator triggers "Draw" and "Holster"
// and keeps the speed floats "Draw Speed" and "Holster Speed" set. The melee animator adds
// "Hit" or "Miss" for each strike, with "Hit Speed" and "Miss Speed".
#include "engine/animation/Animator.h"
#include "world/player/PlayerBehaviour.h"

namespace game {

class FPObject;
class FPMelee;

class FPAnimator : public PlayerBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    engine::Animator* GetAnimator() const { return m_Animator.Get(); }
    FPObject* Object() const { return _fpObject.Get(); }

    FIELDS(FPAnimator, m_Animator, m_DrawSpeed, m_HolsterSpeed)

protected:
    virtual void SetSpeeds();
    virtual void Unlisten();

    Handle<engine::Animator> m_Animator;
    float m_DrawSpeed = 1;
    float m_HolsterSpeed = 1;
    bool m_Initialized = false;

private:
    Handle<FPObject> _fpObject;
    EventToken _drawToken;
    EventToken _holsterToken;
    EventToken _respawnToken;
};

class FPMeleeAnimator : public FPAnimator {
public:
    void Awake() override;

    FIELDS_EXTEND(FPMeleeAnimator, FPAnimator, m_MissSpeed, m_HitSpeed)

protected:
    void SetSpeeds() override;
    void Unlisten() override;

private:
    float m_MissSpeed = 2;
    float m_HitSpeed = 1.5f;
    Handle<FPMelee> m_Melee;
    EventToken _attackToken;
};

}  // namespace game
