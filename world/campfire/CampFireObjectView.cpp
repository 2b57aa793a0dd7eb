/*
 * Switches the fire's particle systems and halo on request; a part with no object behind its
 * handle is skipped. The halo has its own switch and does not follow the flames.
 */
#include "world/campfire/CampFireObjectView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void CampFireObjectView::IsActiveHalo(bool active) {
    if (GameObject* halo = _haloObject.Get()) halo->SetActive(active);
}

void CampFireObjectView::PlayFireEffect() {
    if (ParticleSystem* embers = _emberParticles.Get()) embers->Play();
    if (ParticleSystem* fire = _fireParticles.Get()) fire->Play(true);
}

void CampFireObjectView::StopFireEffect() {
    // Embers are played here too, so they glow even if the fire was never lit.
    if (ParticleSystem* embers = _emberParticles.Get()) embers->Play();
    // Clearing removes flames already in the air instead of letting them burn out.
    if (ParticleSystem* fire = _fireParticles.Get()) fire->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace game

REGISTER_COMPONENT(game::CampFireObjectView, OPERATION(game::CampFireObjectView, IsActiveFire),
                   OPERATION(game::CampFireObjectView, IsActiveHalo), OPERATION(game::CampFireObjectView, PlayFireEffect),
                   OPERATION(game::CampFireObjectView, StopFireEffect))
