#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr std::size_t kCallAhead = 8;

// The function a virtual hook of this behaviour resolves to, taken once instead of through
// the object's virtual table every frame (GCC's bound member function extraction: the
// pointer is the final overrider, or a thunk adjusting the object pointer, called with a
// Behaviour*). Elsewhere a small function makes the virtual call.
template <void (Behaviour::*Hook)()>
void (*Resolve([[maybe_unused]] Behaviour& behaviour))(Behaviour*) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    return reinterpret_cast<void (*)(Behaviour*)>(behaviour.*Hook);
#pragma GCC diagnostic pop
#else
    return [](Behaviour* target) { (target->*Hook)(); };
#endif
}

// Runs one hook; an exception is logged with where it came from and the frame goes on.
template <class F>
void Call(Behaviour& behaviour, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Exception in {}.{} on {}: {}", behaviour.TypeName(), hook,
                               behaviour.GetGameObject().Path(), error.what()));
    } catch (...) {
        Log::Error(
            fmt::format("Exception in {}.{} on {}", behaviour.TypeName(), hook, behaviour.GetGameObject().Path()));
    }
}

}  // namespace

World& World::Current() { return Engine::Current().GetWorld(); }

World::~World() = default;

void World::Wake(GameObject& object, std::vector<Behaviour*>& toEnable) {
    if (!object._activeSelf) return;
    // By index: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        auto* behaviour = object._components[i]->As<Behaviour>();
        if (!behaviour) continue;
        if (!behaviour->_awoken) {
            behaviour->_awoken = true;
            Call(*behaviour, "Awake", [&] { behaviour->Awake(); });
        }
        if (behaviour->_enabled && !behaviour->_onEnableCalled) toEnable.push_back(behaviour);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) Wake(*object._children[i], toEnable);
}

void World::Activate(GameObject& object) { Activate(std::vector<GameObject*>{&object}); }

void World::Activate(const std::vector<GameObject*>& roots) {
    std::vector<Behaviour*> toEnable;
    for (GameObject* root : roots)
        if (root->ActiveInHierarchy()) Wake(*root, toEnable);
    for (Behaviour* behaviour : toEnable) {
        // An earlier hook may have switched it off or deactivated its object.
        if (behaviour->_enabled && !behaviour->_onEnableCalled && !behaviour->GetGameObject()._destroyQueued &&
            behaviour->GetGameObject().ActiveInHierarchy())
            EnableNow(*behaviour);
    }
}

void World::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i)
        if (auto* behaviour = object._components[i]->As<Behaviour>()) DisableNow(*behaviour);
    for (std::size_t i = 0; i < object._children.size(); ++i) Deactivate(*object._children[i]);
}

void World::ComponentAdded(Component& component) {
    auto* behaviour = component.As<Behaviour>();
    if (!behaviour) return;
    if (!behaviour->_awoken) {
        behaviour->_awoken = true;
        Call(*behaviour, "Awake", [&] { behaviour->Awake(); });
    }
    if (behaviour->_enabled && !behaviour->_onEnableCalled && behaviour->GetGameObject().ActiveInHierarchy())
        EnableNow(*behaviour);
}

void World::BehaviourEnabledChanged(Behaviour& behaviour) {
    behaviour.GetTransform().NotifyChanged();
    if (behaviour._enabled) {
        if (behaviour._awoken && !behaviour._onEnableCalled && behaviour.GetGameObject().ActiveInHierarchy())
            EnableNow(behaviour);
    } else {
        DisableNow(behaviour);
    }
}

void World::EnableNow(Behaviour& behaviour) {
    behaviour._onEnableCalled = true;
    ++_activeCount;
    for (int list = 0; list < ListCount; ++list) {
        if (!(behaviour._hooks & (1 << list))) continue;
        behaviour._listIndex[list] = static_cast<std::int32_t>(_lists[list].size());
        _lists[list].push_back({&behaviour, behaviour._started ? CallOf(list, behaviour) : nullptr});
    }
    if (!behaviour._started && !behaviour._startQueued) {
        behaviour._startQueued = true;
        _startQueue.push_back(&behaviour);
    }
    Call(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
}

void World::DisableNow(Behaviour& behaviour) {
    if (!behaviour._onEnableCalled) return;
    behaviour._onEnableCalled = false;
    --_activeCount;
    for (int list = 0; list < ListCount; ++list) {
        const std::int32_t index = behaviour._listIndex[list];
        if (index < 0) continue;
        _lists[list][static_cast<std::size_t>(index)] = {nullptr, nullptr};
        behaviour._listIndex[list] = -1;
        _listHasHoles[list] = true;
    }
    Engine::Current().GetRoutines().StopAll(&behaviour);
    Call(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

// A queued start stays queued while the behaviour is switched off and on again
// (RunStarts checks it is enabled); only destruction takes it out.
void World::ForgetQueuedStart(Behaviour& behaviour) {
    if (!behaviour._startQueued) return;
    behaviour._startQueued = false;
    std::replace(_startQueue.begin(), _startQueue.end(), &behaviour, static_cast<Behaviour*>(nullptr));
}

void World::RunStarts() {
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Behaviour* behaviour = _startQueue[i];
        if (!behaviour) continue;
        behaviour->_startQueued = false;
        _startQueue[i] = nullptr;
        if (behaviour->_onEnableCalled && !behaviour->_started) {
            MarkStarted(*behaviour);
            Call(*behaviour, "Start", [&] { behaviour->Start(); });
        }
    }
    _startQueue.clear();
}

World::HookCall World::CallOf(int list, Behaviour& behaviour) {
    switch (list) {
        case UpdateList: return Resolve<&Behaviour::Update>(behaviour);
        case LateUpdateList: return Resolve<&Behaviour::LateUpdate>(behaviour);
        case FixedUpdateList: return Resolve<&Behaviour::FixedUpdate>(behaviour);
        default: return nullptr;  // the application hooks are called through the object
    }
}

void World::MarkStarted(Behaviour& behaviour) {
    behaviour._started = true;
    for (int list = 0; list < ListCount; ++list)
        if (const std::int32_t index = behaviour._listIndex[list]; index >= 0)
            _lists[list][static_cast<std::size_t>(index)].call = CallOf(list, behaviour);
}

// Calls one per-frame hook of every started behaviour in a list. The try block
// encloses the loop, not each call, so a frame of many behaviours pays for no
// handler set-up per call; after an exception, the loop goes on with the next one.
void World::RunHook(List which, const char* hook) {
    // By index: behaviours enabled during this loop join the end of the list; they
    // are not started yet, so they wait for the next frame.
    auto& list = _lists[which];
    std::size_t i = 0;
    while (i < list.size()) {
        Behaviour* current = nullptr;
        try {
            for (; i < list.size(); ++i) {
                // The behaviours live apart from each other: ask for the next ones early, so
                // that calling each does not wait for its memory.
                if (i + kCallAhead < list.size()) __builtin_prefetch(list[i + kCallAhead].behaviour);
                const HookCall call = list[i].call;
                if (!call) continue;  // not started yet
                current = list[i].behaviour;
                call(current);
            }
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Exception in {}.{} on {}: {}", current->TypeName(), hook,
                                   current->GetGameObject().Path(), error.what()));
            ++i;
        } catch (...) {
            Log::Error(fmt::format("Exception in {}.{} on {}", current->TypeName(), hook,
                                   current->GetGameObject().Path()));
            ++i;
        }
    }
}

void World::RunFixedUpdates() { RunHook(FixedUpdateList, "FixedUpdate"); }

void World::RunUpdates() { RunHook(UpdateList, "Update"); }

void World::RunLateUpdates() { RunHook(LateUpdateList, "LateUpdate"); }

template <class F>
void World::ForEachApplicationListener(F&& call) {
    const auto& list = _lists[ApplicationList];
    std::vector<Handle<Behaviour>> handles;
    for (const Entry& entry : list)
        if (entry.behaviour) handles.emplace_back(entry.behaviour);
    for (auto& handle : handles)
        if (Behaviour* behaviour = handle.Get(); behaviour && behaviour->_onEnableCalled) call(*behaviour);
}

void World::BroadcastPause(bool paused) {
    ForEachApplicationListener(
        [&](Behaviour& b) { Call(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void World::BroadcastFocus(bool focused) {
    ForEachApplicationListener(
        [&](Behaviour& b) { Call(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

void World::BroadcastQuit() {
    ForEachApplicationListener([&](Behaviour& b) { Call(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

std::size_t World::ActiveBehaviourCount() const { return _activeCount; }

void World::ScheduleDestroy(Object* object) {
    if (auto* gameObject = object->As<GameObject>()) {
        if (gameObject->_destroyQueued) return;
        gameObject->_destroyQueued = true;
    }
    _destroyHandles.emplace_back(object);
}

void World::CallDestroyHooks(GameObject& object) {
    for (std::size_t i = 0; i < object._children.size(); ++i) CallDestroyHooks(*object._children[i]);
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        auto* behaviour = object._components[i]->As<Behaviour>();
        if (!behaviour) continue;
        Engine::Current().GetRoutines().StopAll(behaviour);
        ForgetQueuedStart(*behaviour);
        if (behaviour->_awoken) Call(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    }
}

void World::DestroyObjectNow(GameObject& object) {
    object._destroyQueued = true;
    // A canvas above sees the object leave it.
    if (object._parent) object._parent->_transform->NotifyChangedAtOrAbove();
    Deactivate(object);
    CallDestroyHooks(object);
    std::unique_ptr<GameObject> owned = object.Detach();
    owned.reset();
}

void World::DestroyComponentNow(Component& component) {
    if (component.Is<Transform>()) {
        Log::Error("A transform cannot be destroyed on its own: " + component.GetGameObject().Path());
        return;
    }
    GameObject& owner = component.GetGameObject();
    owner.GetTransform().NotifyChanged();
    if (auto* behaviour = component.As<Behaviour>()) {
        DisableNow(*behaviour);
        Engine::Current().GetRoutines().StopAll(behaviour);
        ForgetQueuedStart(*behaviour);
        if (behaviour->_awoken) Call(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    }
    auto& components = owner._components;
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != components.end()) components.erase(it);
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* gameObject = object->As<GameObject>())
        DestroyObjectNow(*gameObject);
    else if (auto* component = object->As<Component>())
        DestroyComponentNow(*component);
}

void World::EndFrame() {
    // OnDestroy hooks may schedule more; keep going until the queue is empty.
    while (!_destroyHandles.empty()) {
        auto handles = std::move(_destroyHandles);
        _destroyHandles.clear();
        for (auto& handle : handles)
            if (Object* object = handle.Get()) DestroyImmediate(object);
    }
    Compact();
}

void World::Compact() {
    for (int list = 0; list < ListCount; ++list) {
        if (!_listHasHoles[list]) continue;
        auto& behaviours = _lists[list];
        std::size_t next = 0;
        for (const Entry& entry : behaviours) {
            if (!entry.behaviour) continue;
            entry.behaviour->_listIndex[list] = static_cast<std::int32_t>(next);
            behaviours[next++] = entry;
        }
        behaviours.resize(next);
        _listHasHoles[list] = false;
    }
}

}  // namespace engine
