/*
 * Passes a behaviour's enabled changes to the world and its routines to the engine's scheduler,
 * with itself as owner.
 */
#include "engine/scene/Behaviour.h"

#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake only the flag is stored.
    if (_awoken) World::Current().BehaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!GetGameObject().ActiveInHierarchy() || !_enabled) {
        Log::Warning("Routine not started: " + TypeName() + " on " + GetGameObject().Path() + " is inactive");
        // The routine parameter still owns its coroutine and destroys it; none of its body has
        // run, since it starts suspended.
        return {};
    }
    return Engine::Current().GetRoutines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle handle) { Engine::Current().GetRoutines().Stop(handle); }

void Behaviour::StopAllRoutines() { Engine::Current().GetRoutines().StopAll(this); }

}  // namespace engine
