#pragma once
#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

// A component with a life cycle. The world calls the hooks:
// Awake once when the object first becomes active; OnEnable each time the
// behaviour becomes enabled and active; Start once before its first Update;
// Update, LateUpdate and FixedUpdate while enabled; OnDisable; OnDestroy.
class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, and awake.
    bool IsActiveAndEnabled() const { return _onEnableCalled; }
    bool IsAwake() const { return _awoken; }
    bool IsStarted() const { return _started; }

    // Starts a routine owned by this behaviour. Its first step runs inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    std::int32_t _updateIndex = -1;
};

}  // namespace engine
