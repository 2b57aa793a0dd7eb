#pragma once
// The cursors in the middle of the screen: the centre dot, and the pick-up cursor shown over
// a collectable within reach, which takes it when tapped or after resting on it for half a
// second (its ring fills meanwhile).
#include "core/views/ViewBase.h"
#include "core/views/ViewControllerBase.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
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

// Each time it is shown it fills its ring over AutopickupTime and then interacts once, on
// the first frame after that; hidden earlier, nothing happens and the next showing starts
// from an empty ring.
class PickupCursorView : public CursorViewBase {
public:
    static constexpr float AutopickupTime = 0.5f;

    void OnEnable() override;
    engine::Image* AutopickupFiller() const { return _autopickupFiller.Get(); }

    FIELDS(PickupCursorView, _autopickupFiller)

private:
    Routine AutopickupRoutine();
    void SetFill(float amount);

    Handle<engine::Image> _autopickupFiller;
};

// Takes the collectable under the view ray (on the object hit or below it) when the pick-up
// cursor interacts.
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
