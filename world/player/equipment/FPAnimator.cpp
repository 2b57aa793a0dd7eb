/*
 * Passes what the held object, the player hub and a melee tool report on to an Animator, as
 * triggers and speed floats. Awake subscribes and sets the speeds once; drawing and respawning set
 * them again through the virtual SetSpeeds, so a melee animator's extra floats go along. OnDestroy
 * reaches the virtual Unlisten, which hands back the tokens kept from subscribing.
 */
#include "world/player/equipment/FPAnimator.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/equipment/FPMelee.h"

namespace game {

void FPAnimator::Awake() {
    _fpObject.Reset(GetComponent<FPObject>());
    if (FPObject* object = _fpObject.Get()) {
        _drawToken = object->Draw.AddListener([this] {
            // An animator starts over with its defaults when its object is activated from the pool.
            SetSpeeds();
            // Fired after the speeds are set, so the draw starts at m_DrawSpeed and not at the
            // animator's default.
            if (Animator* animator = m_Animator.Get()) animator->SetTrigger("Draw");
        });
        _holsterToken = object->Holster.AddListener([this] {
            if (Animator* animator = m_Animator.Get()) animator->SetTrigger("Holster");
        });
    }
    if (PlayerEventHandler* hub = Player())
        _respawnToken = hub->Respawn.AddListener([this] {
            // A holstered object is skipped here because its next Draw sets the speeds anyway.
            if (_fpObject && _fpObject->IsEnabled()) SetSpeeds();
        });
    SetSpeeds();
    m_Initialized = true;
}

void FPAnimator::OnDestroy() { Unlisten(); }

void FPAnimator::Unlisten() {
    if (FPObject* object = _fpObject.Get()) {
        object->Draw.RemoveListener(_drawToken);
        object->Holster.RemoveListener(_holsterToken);
    }
    if (PlayerEventHandler* hub = Player()) hub->Respawn.RemoveListener(_respawnToken);
}

void FPAnimator::SetSpeeds() {
    if (Animator* animator = m_Animator.Get()) {
        animator->SetFloat("Draw Speed", m_DrawSpeed);
        animator->SetFloat("Holster Speed", m_HolsterSpeed);
    }
}

void FPMeleeAnimator::Awake() {
    FPAnimator::Awake();
    m_Melee.Reset(GetComponent<FPMelee>());
    // Without a melee script the base part still runs: Draw and Holster keep working, and Unlisten
    // skips the null handle.
    if (!m_Melee) {
        Log::Error("The animator is of type Melee, but no Melee script found on this game object!");
        return;
    }
    _attackToken = m_Melee->m_MeleeAttack.AddListener([this](bool hit) {
        if (Animator* animator = m_Animator.Get()) animator->SetTrigger(hit ? "Hit" : "Miss");
    });
    SetSpeeds();
}

void FPMeleeAnimator::SetSpeeds() {
    FPAnimator::SetSpeeds();
    if (Animator* animator = m_Animator.Get()) {
        animator->SetFloat("Miss Speed", m_MissSpeed);
        animator->SetFloat("Hit Speed", m_HitSpeed);
    }
}

void FPMeleeAnimator::Unlisten() {
    FPAnimator::Unlisten();
    if (FPMelee* melee = m_Melee.Get()) melee->m_MeleeAttack.RemoveListener(_attackToken);
}

REGISTER_COMPONENT(game::FPAnimator)
REGISTER_COMPONENT(game::FPMeleeAnimator)

}  // namespace game
