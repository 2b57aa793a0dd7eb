#pragma once
// A feature controller: a plain object made once per ControllerID with its parameterless
// constructor, injected once at creation (Inject<T> members), pooled when switched off and
// reused without new injection. The controllers system calls Enable when it switches the
// controller on, Start once every controller switched on by the same list is enabled, and
// Disable when it switches it off. Subscribe in Enable, unsubscribe in Disable.
#include "core/injection/Inject.h"

namespace game {

class IController : public virtual Injectable {
public:
    virtual void Enable() = 0;
    virtual void Start() = 0;
    virtual void Disable() = 0;
};

}  // namespace game
