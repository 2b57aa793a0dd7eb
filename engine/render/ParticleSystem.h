#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Simple particles: emitted at a rate from the object's position into a cone
// around its up axis, moving in world space under gravity, fading out over
// their life. Drawn as camera-facing quads. The simulation runs headless too
// (on the scaled frame time, with its own random numbers so the game's stay put).
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position{0, 0, 0};
        Vector3 velocity{0, 0, 0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    Kind RendererKind() const override { return Kind::Particles; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Playing: emitting, or still showing particles after a stop.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    Color StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    float EmissionRate() const { return _emissionRate; }
    void SetEmissionRate(float perSecond) { _emissionRate = perSecond; }

    // Set to play on awake, it starts over each time it is switched on (a splash shown again).
    void OnEnable() override;
    void Update() override;

    FIELDS_EXTEND(ParticleSystem, Renderer, _playOnAwake, _loop, _duration, _emissionRate, _lifetime, _startSpeed,
                  _startSize, _startColor, _maxParticles, _gravity, _coneAngle, _radius)

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& call);
    float NextRandom();  // 0..1
    void Emit();

    bool _playOnAwake = true;
    bool _loop = true;
    float _duration = 5;
    float _emissionRate = 10;
    float _lifetime = 2;
    float _startSpeed = 1;
    float _startSize = 0.3f;
    Color _startColor{1, 1, 1, 1};
    int _maxParticles = 200;
    float _gravity = 0;
    float _coneAngle = 25;
    float _radius = 0.1f;

    bool _playing = false;
    bool _emitting = false;
    float _playTime = 0;
    float _emitDebt = 0;
    std::uint32_t _random = 0x9E3779B9u;
    std::vector<Particle> _particles;
};

}  // namespace engine
