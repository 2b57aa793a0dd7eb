/*
 * Simulates particles on the CPU: each update ages and moves the live ones, removes the expired,
 * then emits new ones. Emitting and playing are separate states, so a system that has stopped
 * emitting goes on playing until its last particle is gone. Play, Stop and Clear change these
 * states for one system or for those found among the object's children.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) call(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // The clock restarts only if emission had stopped, so calling Play during a run does not
        // lengthen it.
        if (!system._emitting) system._playTime = 0;
        system._playing = true;
        system._emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) {
        system._emitting = false;
        // Dropping the unpaid fraction keeps it from bringing forward the first particle after a
        // later Play.
        system._emitDebt = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system._particles.clear();
        system._playing = !system._particles.empty();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        system._particles.clear();
        if (!system._emitting) system._playing = false;
    });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (!_playOnAwake) return;
    _particles.clear();
    _emitDebt = 0;
    _playTime = 0;
    _playing = true;
    _emitting = true;
}

float ParticleSystem::NextRandom() {
    // xorshift32: cheap, and independent of the game's random source.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit() {
    if (static_cast<int>(_particles.size()) >= std::max(0, _maxParticles)) return;
    const Transform& transform = GetTransform();
    const float spin = NextRandom() * 6.2831853f;
    // Tilt is the angle away from the local Y axis: 0 gives (0, 1, 0), and the cone angle is the
    // limit on every side.
    const float tilt = NextRandom() * _coneAngle * Math::Deg2Rad;
    const Vector3 local{std::sin(tilt) * std::cos(spin), std::cos(tilt), std::sin(tilt) * std::sin(spin)};
    const Vector3 direction = transform.Rotation() * local;
    Particle particle;
    // Position and velocity are in world space, so particles already emitted do not follow the
    // object when it moves.
    particle.position = transform.Position() + direction * (_radius * NextRandom());
    particle.velocity = direction * _startSpeed;
    // The factor runs from 0.75 to 1.25, so a lifetime of 2 gives between 1.5 and 2.5 seconds.
    particle.lifetime = std::max(0.01f, _lifetime * (0.75f + 0.5f * NextRandom()));
    particle.size = _startSize;
    _particles.push_back(particle);
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity.y -= _gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Expired particles go before emission, which frees room under the particle limit in the same
    // frame.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (_emitting) {
        _playTime += dt;
        if (!_loop && _playTime >= _duration) {
            _emitting = false;
        } else {
            _emitDebt += std::max(0.0f, _emissionRate) * dt;
            // A long frame cannot emit more than one system's worth.
            _emitDebt = std::min(_emitDebt, static_cast<float>(std::max(0, _maxParticles)));
            // Whole particles are paid out and the fraction carries over: a rate of 10 over 0.25
            // seconds adds 2.5, giving two particles now and leaving 0.5.
            while (_emitDebt >= 1) {
                _emitDebt -= 1;
                Emit();
            }
        }
    }
    if (!_emitting && _particles.empty()) _playing = false;
}

}  // namespace engine

REGISTER_COMPONENT(engine::ParticleSystem, OPERATION(engine::ParticleSystem, Play),
                      OPERATION(engine::ParticleSystem, Clear))
