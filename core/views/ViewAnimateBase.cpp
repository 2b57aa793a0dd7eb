/*
 * Routes each request either to an animator trigger, returning before any event is raised, or,
 * with no animator, straight to the call that raises it.
 */
#include "core/views/ViewAnimateBase.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void ViewAnimateBase::Show() {
    if (Animator* animator = _animator.Get()) {
        animator->SetTrigger(TriggerIdShow());
        return;
    }
    _Show();
}

void ViewAnimateBase::Hide() {
    if (Animator* animator = _animator.Get()) {
        animator->SetTrigger(TriggerIdHide());
        return;
    }
    _Hide();
}

REGISTER_COMPONENT(ViewAnimateBase, OPERATION(ViewAnimateBase, _Show),
                      OPERATION(ViewAnimateBase, _Hide))

}  // namespace game
