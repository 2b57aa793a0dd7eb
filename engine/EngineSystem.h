#pragma once

namespace engine {

// A per-run service of an engine module (tweens, animators, the UI event system).
// The engine makes it on first use, ticks it once per frame after the routines
// and before the late updates, and destroys it after the world.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Update() {}
    // Once per fixed step, after the behaviours' FixedUpdate (the collision world steps here).
    virtual void FixedUpdate() {}
};

}  // namespace engine
