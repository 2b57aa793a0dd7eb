#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
struct ControllerColliderHit;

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

    // Behaviours have an arena of their own: the per-frame lists walk them in the
    // order they were made, which is then the order they lie in memory.
    static void* operator new(std::size_t size) { return ObjectArena::Behaviours().Allocate(size); }
    static void operator delete(void* block, std::size_t size) { ObjectArena::Behaviours().Free(block, size); }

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
    // Physics: a collider began, went on or stopped touching a trigger (either may be the
    // trigger; OnTriggerStay comes every physics step after the one it entered in); the
    // character controller on this object touched something during a move.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

    // Which per-frame hooks a class overrides, so the world calls only those.
    enum Hooks : std::uint8_t {
        UpdateHook = 1,
        LateUpdateHook = 2,
        FixedUpdateHook = 4,
        ApplicationHooks = 8,
        AllHooks = 15,
    };
    template <class T>
    static constexpr std::uint8_t HooksOf();
    void SetHooks(std::uint8_t hooks) { _hooks = hooks; }

private:
    friend class World;
    std::uint8_t _hooks = AllHooks;  // unknown classes get every hook
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    std::int32_t _listIndex[4] = {-1, -1, -1, -1};
};

namespace detail {
// True when some class between Behaviour and T declares the member: its pointer
// then has another class type. A member T hides from outside counts as declared.
#define FG_DECLARES(T, Member, Signature) \
    (!requires { &T::Member; } || !std::is_same_v<decltype(&T::Member), Signature>)
}  // namespace detail

template <class T>
constexpr std::uint8_t Behaviour::HooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (FG_DECLARES(T, Update, void(Behaviour::*)())) hooks |= UpdateHook;
    if constexpr (FG_DECLARES(T, LateUpdate, void(Behaviour::*)())) hooks |= LateUpdateHook;
    if constexpr (FG_DECLARES(T, FixedUpdate, void(Behaviour::*)())) hooks |= FixedUpdateHook;
    if constexpr (FG_DECLARES(T, OnApplicationPause, void(Behaviour::*)(bool)) ||
                  FG_DECLARES(T, OnApplicationFocus, void(Behaviour::*)(bool)) ||
                  FG_DECLARES(T, OnApplicationQuit, void(Behaviour::*)()))
        hooks |= ApplicationHooks;
    return hooks;
}
#undef FG_DECLARES

}  // namespace engine
