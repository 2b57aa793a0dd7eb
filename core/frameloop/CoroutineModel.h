#pragma once
// Routines for plain controllers, run on this component's object:
//     int _routineId = -1;                       // -1: none running
//     _routineId = coroutineModel->InitCoroutine(Wander());
//     coroutineModel->BreakeCoroutine(_routineId); _routineId = -1;
// Ids start at 1 and are never reused. The routine's first step runs inside InitCoroutine.
// A routine that finished keeps its entry until BreakeCoroutine; unknown ids (-1 included)
// are ignored.
#include <unordered_map>

#include "core/Game.h"

namespace game {

class CoroutineModel : public Behaviour {
public:
    int InitCoroutine(Routine routine);
    void BreakeCoroutine(int id);
    // The routine's handle, or an empty handle for an id not held.
    RoutineHandle GetCoroutine(int id) const;

private:
    std::unordered_map<int, RoutineHandle> _coroutines;
    int _baseCoroutineId = 0;
};

}  // namespace game
