#pragma once
// The cursor in the middle of the screen, chosen at every publication of the view ray: the
// pick-up cursor over a collectable whose look-at target asks for it within
// cursorMaxDistance, the centre dot otherwise. A change of looked-at object hides the cursor
// and shows it again, even when its kind stays. Exactly one cursor shows while enabled.
#include <array>
#include <functional>

#include "core/controllers/IController.h"
#include "core/views/ViewsSystem.h"
#include "inventory/cursor/CursorViews.h"
#include "world/interaction/CursorModel.h"
#include "world/interaction/LookAtObjectType.h"

namespace game {

class ICursorController {
public:
    virtual ~ICursorController() = default;
};

class CursorController : public IController, public ICursorController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    CursorViewBase* CursorView() const { return _cursorViewAlive ? _cursorView : nullptr; }

    Inject<ViewsSystem> viewsSystem{this};
    Inject<PlayerEventHandler> playerEventHandler{this};
    Inject<CursorModel> cursorModel{this};

private:
    void UpdateCursor();
    void DotCursor();
    void ItemPickupCursor();
    template <class T>
    void ShowCursor(ViewConfigID id);

    std::array<std::function<void()>, 7> Cursors;
    Handle<GameObject> _current;
    Handle<GameObject> _previous;
    CursorViewBase* _cursorView = nullptr;
    Handle<Component> _cursorViewAlive;
    Subscriptions _subscriptions;
};

}  // namespace game
