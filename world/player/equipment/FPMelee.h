#pragma once
// A held object that strikes. A strike decides hit or miss from the view ray at its start
// (nearer than m_MaxReach), plays its clip and a swing sound 0.1 s later, and waits out its
// cooldown in scaled time (kept across holstering). The hit clip's impact event damages
// whatever the view ray reports at that moment.
//
// Scene data: { "type": "FPMelee", "m_EventHandler": { "ref": "/FP_Tool/Model", "component": "FPMeleeEventHandler" },
//               "m_MaxReach": 0.5, "m_TimeBetweenAttacks": 0.85, "m_DamagePerHit": 15 }
#include "engine/routines/Routine.h"
#include "world/player/equipment/FPMeleeEventHandler.h"
#include "world/player/equipment/FPObject.h"

namespace game {

class FPMelee : public FPWeaponBase {
public:
    enum class HitInvokeMethod { ByTimer = 0, ByAnimationEvent = 1 };

    Message<bool> m_MeleeAttack;
    Message<> m_Miss;
    Message<> m_Hit;

    bool TryAttackOnce(engine::Camera* camera) override;
    bool TryAttackContinuously(engine::Camera* camera) override { return TryAttackOnce(camera); }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void On_Hit();
    virtual void OnDecreaseDurability() {}
    virtual void On_Woosh() { m_Miss.Send(); }
    // One of the hit object's sounds at the point, when it has an AudioIdentifier.
    virtual void OnHitSound(GameObject& hitObject, const Vector3& point);

    bool IsCanHitBuilding() const { return _isCanHitBuilding; }
    void SetIsCanHitBuilding(bool value) { _isCanHitBuilding = value; }
    bool IsCanHitDamageble() const { return _isCanHitDamageble; }
    void SetIsCanHitDamageble(bool value) { _isCanHitDamageble = value; }
    float MaxReach() const { return m_MaxReach; }
    float DamagePerHit() const { return m_DamagePerHit; }
    float TimeBetweenAttacks() const { return m_TimeBetweenAttacks; }
    float NextUseTime() const { return m_NextUseTime; }
    FPMeleeEventHandler* EventHandler() const { return m_EventHandler.Get(); }

    FIELDS_EXTEND(FPMelee, FPWeaponBase, m_EventHandler, m_MaxReach, m_TimeBetweenAttacks, m_DamagePerHit)

protected:
    Handle<FPMeleeEventHandler> m_EventHandler;
    float m_MaxReach = 0.5f;
    float m_TimeBetweenAttacks = 0.85f;
    float m_DamagePerHit = 15;

private:
    Routine WhooshRoutine();
    void StopListening();

    float m_NextUseTime = 0;
    bool _isCanHitBuilding = true;
    bool _isCanHitDamageble = true;
    RoutineHandle _whoosh;
    Handle<FPMeleeEventHandler> _listened;
    EventToken _hitToken;
    EventToken _wooshToken;
};

}  // namespace game
