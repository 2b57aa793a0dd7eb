/*
 * Remembers a boolean and runs the call list that matches it.
 */
#include "core/frameloop/State.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void State::OnEnable() { Activate(_active); }

void State::Activate(bool activate) {
    // Stored even when unchanged: a repeated Activate(true) runs onActivate again.
    _active = activate;
    const CallList& calls = activate ? onActivate : onDeactivate;
    if (!calls.Empty()) calls.Invoke();
}

REGISTER_COMPONENT(State, OPERATION(State, Activate))

}  // namespace game
