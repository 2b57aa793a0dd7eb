/*
 * Runs a melee strike in two separate moments. TryAttackOnce judges hit or miss from the view ray,
 * tells the animator through m_MeleeAttack, and starts the delayed swing sound and the cooldown.
 * Damage comes later, when the event handler's Hit message reaches On_Hit, which reads the view
 * ray afresh. The handler subscriptions last from Start to OnDestroy, while a waiting swing sound
 * is dropped on disable.
 */
#include "world/player/equipment/FPMelee.h"

#include "core/audio/AudioIdentifier.h"
#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "world/interaction/IDamageable.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/equipment/HitInfo.h"
#include "world/player/equipment/RaycastData.h"

namespace game {

namespace {
float Now() { return static_cast<float>(Time::TimeSinceStart()); }
}  // namespace

bool FPMelee::TryAttackOnce(Camera*) {
    if (Now() < m_NextUseTime) return false;
    PlayerEventHandler* hub = Player();
    const RaycastData* ray = hub ? hub->RaycastData.Value() : nullptr;
    // No ray data counts as a miss, and the reach itself is excluded: with m_MaxReach 0.5, a
    // distance of 0.4 sends true and 0.5 sends false.
    m_MeleeAttack.Send(ray != nullptr && ray->HitInfo.distance < m_MaxReach);
    if (_whoosh) StopRoutine(_whoosh);
    _whoosh = StartRoutine(WhooshRoutine());
    m_Attack.Send();
    m_NextUseTime = Now() + m_TimeBetweenAttacks;
    return true;
}

Routine FPMelee::WhooshRoutine() {
    co_await Wait::Seconds(0.1);
    // Cleared once the wait is over, so a later strike or OnDisable does not try to stop a routine
    // that is past its wait.
    _whoosh = {};
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Whoosh);
}

void FPMelee::Start() {
    StopListening();
    if (FPMeleeEventHandler* handler = m_EventHandler.Get()) {
        // Remembers the handler actually subscribed to, so the tokens go back to it even if
        // m_EventHandler has changed since.
        _listened.Reset(handler);
        _hitToken = handler->Hit.AddListener([this] { On_Hit(); });
        _wooshToken = handler->Woosh.AddListener([this] { On_Woosh(); });
    }
}

void FPMelee::OnDisable() {
    if (_whoosh) StopRoutine(_whoosh);
    _whoosh = {};
}

void FPMelee::OnDestroy() { StopListening(); }

void FPMelee::StopListening() {
    if (FPMeleeEventHandler* handler = _listened.Get()) {
        handler->Hit.RemoveListener(_hitToken);
        handler->Woosh.RemoveListener(_wooshToken);
    }
    _listened.Reset();
}

void FPMelee::On_Hit() {
    PlayerEventHandler* hub = Player();
    const RaycastData* ray = hub ? hub->RaycastData.Value() : nullptr;
    GameObject* hitObject = ray ? ray->HitObject() : nullptr;
    // A non-null object also proves that hub and ray are non-null, which the code below relies on.
    if (!hitObject) return;
    OnHitSound(*hitObject, ray->HitInfo.point);
    IDamageable* damageable = hitObject->GetComponent<IDamageable>();
    if (damageable && _isCanHitDamageble) {
        // Filled in before Damage is called, so the damaged object can already read this hit from
        // it.
        if (HitInfo* hitInfo = GetHitInfo()) {
            hitInfo->SetHitPoint(ray->HitInfo.point);
            // The surface normal points out of the object; negated, it points into it, the way the
            // blow goes.
            hitInfo->SetHitDirection(-ray->HitInfo.normal);
            hitInfo->SetyKickback(_kickback);
        }
        damageable->Damage(m_DamagePerHit, &hub->GetGameObject());
        OnDecreaseDurability();
    }
    m_Hit.Send();
}

void FPMelee::OnHitSound(GameObject& hitObject, const Vector3& point) {
    const AudioIdentifier* sounds = hitObject.GetComponent<AudioIdentifier>();
    if (!sounds || sounds->AudioID().empty()) return;
    const auto& ids = sounds->AudioID();
    const AudioID id = ids[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ids.size())))];
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(id, point);
}

REGISTER_COMPONENT(game::FPMelee)
REGISTER_COMPONENT(game::FPMeleeEventHandler, OPERATION(game::FPMeleeEventHandler, On_Hit),
                   OPERATION(game::FPMeleeEventHandler, On_Woosh))

}  // namespace game
