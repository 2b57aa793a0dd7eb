#pragma once
// A view that its owner opened through the views system and holds until the view reports
// itself hidden, however that came about; a destroyed view reads as none.
#include <memory>

#include "core/views/ViewsSystem.h"

namespace game {

template <class V>
class HeldView {
public:
    HeldView() = default;
    HeldView(const HeldView&) = delete;
    HeldView& operator=(const HeldView&) = delete;
    ~HeldView() { Forget(); }

    // The held view; null once it was hidden or its object destroyed.
    V* Get() const { return _view && _viewComponent ? _view : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Shows the view unless one is held already; the held view, or null when none could be shown.
    V* Open(ViewsSystem& views, ViewConfigID id, std::shared_ptr<IDataViewController> data, Transform* container) {
        if (Get()) return _view;
        Forget();  // a destroyed view is let go: a new one is shown
        _view = views.template Show<V>(id, std::move(data), container);
        if (!_view) return nullptr;
        _viewComponent.Reset(dynamic_cast<Component*>(static_cast<IView*>(_view)));
        _hideToken = static_cast<IView*>(_view)->OnHide().Subscribe([this](IView&) { Forget(); });
        return _view;
    }
    // Asks the views system to hide the held view; it is let go when it reports hidden.
    void Close(ViewsSystem& views) {
        if (Get())
            views.Hide(_view);
        else
            Forget();
    }

private:
    void Forget() {
        if (_view && _viewComponent) static_cast<IView*>(_view)->OnHide().Unsubscribe(_hideToken);
        _hideToken = {};
        _view = nullptr;
        _viewComponent.Reset();
    }

    V* _view = nullptr;
    Handle<Component> _viewComponent;  // tells a destroyed view from a live one
    EventToken _hideToken;
};

}  // namespace game
