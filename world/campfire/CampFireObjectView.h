#pragma once
// What the camp fire shows: its flames and embers (particle systems) and its glowing halo.
// Putting the fire out keeps the embers glowing and takes the flames away at once.
//
// Scene data: { "type": "CampFireObjectView", "_fireParticles": { "ref": "Flames", "component": "ParticleSystem" },
//               "_emberParticles": { ... }, "_haloObject": { "ref": "Halo" },
//               "_containerAudio": { "ref": "Sound", "component": "Transform" }, "_dropItemSpawnPoint": { ... } }
#include "core/Game.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class CampFireObjectView : public Behaviour {
public:
    void IsActiveFire(bool active) { active ? PlayFireEffect() : StopFireEffect(); }
    void IsActiveHalo(bool active);
    void PlayFireEffect();
    void StopFireEffect();

    Transform* ContainerAudio() const { return _containerAudio.Get(); }
    Transform* DropItemSpawnPoint() const { return _dropItemSpawnPoint.Get(); }

    FIELDS(CampFireObjectView, _fireParticles, _emberParticles, _haloObject, _containerAudio, _dropItemSpawnPoint)

private:
    Handle<ParticleSystem> _fireParticles;
    Handle<ParticleSystem> _emberParticles;
    Handle<GameObject> _haloObject;
    Handle<Transform> _containerAudio;
    Handle<Transform> _dropItemSpawnPoint;
};

}  // namespace game
