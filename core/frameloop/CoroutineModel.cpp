#include "core/frameloop/CoroutineModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

int CoroutineModel::InitCoroutine(Routine routine) {
    const int id = ++_baseCoroutineId;
    // The first step may start other routines here; this one is still stored under its own id.
    const RoutineHandle handle = StartRoutine(std::move(routine));
    _coroutines[id] = handle;
    return id;
}

void CoroutineModel::BreakeCoroutine(int id) {
    auto found = _coroutines.find(id);
    if (found == _coroutines.end()) return;
    const RoutineHandle handle = found->second;
    _coroutines.erase(found);
    if (handle) StopRoutine(handle);
}

RoutineHandle CoroutineModel::GetCoroutine(int id) const {
    auto found = _coroutines.find(id);
    return found == _coroutines.end() ? RoutineHandle{} : found->second;
}

REGISTER_COMPONENT(CoroutineModel)

}  // namespace game
