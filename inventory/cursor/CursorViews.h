#pragma once
// The cursors in the middle of the screen: the centre dot, and the pick-up cursor shown over
// a collectable within reach, which takes it when tapped.
#include "core/views/ViewBase.h"
#include "core/views/ViewControllerBase.h"
#include "world/player/PlayerEventHandler.h"

namespace game {

class CursorViewBase : public ViewBase {
public:
    Event<> OnInteract;
    Event<> OnInteractAlternative;
    void Interact() { OnInteract.Invoke(); }
    void InteractAlternative() { OnInteractAlternative.Invoke(); }
};

class DotView : public CursorViewBase {};

class PickupCursorView : public CursorViewBase {};

// Takes the collectable under the view ray when the pick-up cursor is tapped.
class PickupCursorViewController : public ViewControllerBase<PickupCursorView> {
public:
    Inject<PlayerEventHandler> playerEventHandler{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void Pickup();
    Subscriptions _subscriptions;
};

}  // namespace game
