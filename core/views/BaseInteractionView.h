#pragma once
// A world object's prompt: shows a view of ViewType on its layer while IsCanShow holds.
// Subclasses call UpdateViewVisible from their own handlers (look-at changes, range changes)
// and when enabled; disabling the component closes the prompt. The views system is taken
// from the model registry at each use. View() clears itself however the prompt was hidden.
//
// IsCanShow's default asks IsLookedAt, which answers false until the look-at model exists;
// every prompt of the game states its own condition.
#include <memory>

#include "core/injection/ModelsSystem.h"
#include "core/views/HeldView.h"
#include "core/views/ViewsSystem.h"

namespace game {

template <class ViewType>
class BaseInteractionView : public Behaviour {
public:
    void OnDisable() override { CloseView(); }

    void UpdateViewVisible() {
        if (IsCanShow())
            OpenView();
        else
            CloseView();
    }

    ViewType* View() const { return _held.Get(); }
    const Vector3& ViewPivot() const { return viewPivot; }
    Event<> OnPlayerInRangeChanged;

protected:
    virtual std::shared_ptr<IDataViewController> GetData() const { return nullptr; }
    virtual ViewConfigID GetViewConfigID() const = 0;
    virtual bool IsCanShow() const { return IsLookedAt(); }
    // Whether the player looks at this object.
    virtual bool IsLookedAt() const { return false; }

    // The registry's views system (a prompt outside the main scene may answer another).
    virtual ViewsSystem* Views() const {
        ModelsSystem* models = ModelsSystem::Instance();
        return models ? models->Get<ViewsSystem>() : nullptr;
    }

    void OpenView() {
        if (_held) return;
        if (ViewsSystem* views = Views()) _held.Open(*views, GetViewConfigID(), GetData(), nullptr);
    }
    void CloseView() {
        if (!_held) return;
        if (ViewsSystem* views = Views()) _held.Close(*views);
    }

    Vector3 viewPivot{0, 0, 0};

private:
    HeldView<ViewType> _held;
};

}  // namespace game
