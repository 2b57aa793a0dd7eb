/*
 * Stores the two open-view counts and raises their change events, even when the new count equals
 * the old one.
 */
#include "core/views/ViewsStateModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void ViewsStateModel::SetOpenWindowsCount(int count) {
    _openWindowsCount = count;
    OnOpenWindowsChanged.Invoke();
    CheckScreenIsBlocked();
}

void ViewsStateModel::SetOpenPopupsCount(int count) {
    _openPopupsCount = count;
    OnOpenPopupsChanged.Invoke();
}

// The first check always announces; later ones announce each change once.
void ViewsStateModel::CheckScreenIsBlocked() {
    const bool blocked = ScreenIsBlocked();
    if (_screenIsBlockedOldState && *_screenIsBlockedOldState == blocked) return;
    // Stored before the event, so a listener that sets a count again compares against the new
    // state.
    _screenIsBlockedOldState = blocked;
    OnScreenIsBlockedChanged.Invoke();
}

REGISTER_COMPONENT(ViewsStateModel)

}  // namespace game
