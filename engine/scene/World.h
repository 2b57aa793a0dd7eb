#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;

// Runs the life cycle of every behaviour: wakes and enables objects as they
// become active, starts them before their first update, runs the frame phases
// and destroys what was scheduled at the end of the frame. An exception thrown
// by a hook is logged and the frame goes on.
class World {
public:
    static World& Current();

    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // An object (and its subtree) became active in the hierarchy: all Awake calls
    // of the subtree first, parents before children, then all OnEnable calls.
    void Activate(GameObject& object);
    // The same for several roots at once: every Awake of all of them, then every OnEnable.
    void Activate(const std::vector<GameObject*>& roots);
    // An object (and its subtree) became inactive in the hierarchy.
    void Deactivate(GameObject& object);
    void ComponentAdded(Component& component);
    void BehaviourEnabledChanged(Behaviour& behaviour);

    void ScheduleDestroy(Object* object);
    // Destroys now, without waiting for the end of the frame.
    void DestroyImmediate(Object* object);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    // End of frame: destroys what was scheduled and compacts the lists.
    void EndFrame();

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    std::size_t ActiveBehaviourCount() const;

private:
    void Wake(GameObject& object, std::vector<Behaviour*>& toEnable);
    void EnableNow(Behaviour& behaviour);
    void DisableNow(Behaviour& behaviour);
    void ForgetQueuedStart(Behaviour& behaviour);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CallDestroyHooks(GameObject& object);
    void Compact();
    template <class F>
    void ForEachApplicationListener(F&& call);

    // Enabled behaviours by the hook they override, in enabling order; null where one left.
    // Beside each pointer sits the function its hook resolves to, set once the behaviour has
    // started (null before): a frame walks one packed array and touches a behaviour only
    // inside its own hook, with no look-up through the object first.
    enum List { UpdateList, LateUpdateList, FixedUpdateList, ApplicationList, ListCount };
    using HookCall = void (*)(Behaviour*);
    struct Entry {
        Behaviour* behaviour;
        HookCall call;
    };
    static HookCall CallOf(int list, Behaviour& behaviour);
    void RunHook(List which, const char* hook);
    void MarkStarted(Behaviour& behaviour);
    std::vector<Entry> _lists[ListCount];
    bool _listHasHoles[ListCount] = {};
    std::size_t _activeCount = 0;
    std::vector<Behaviour*> _startQueue;
    std::vector<Handle<Object>> _destroyHandles;  // handles: a parent's destruction may take a child first
};

}  // namespace engine
