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

    V* Get() const { return _view; }
    explicit operator bool() const { return _view != nullptr; }

    // Shows the view unless one is held already; the held view, or null when none could be shown.
    V* Open(ViewsSystem& views, ViewConfigID id, std::shared_ptr<IDataViewController> data, Transform* container) {
        if (_view) return _view;
        _view = views.template Show<V>(id, std::move(data), container);
        if (!_view) return nullptr;
        _viewComponent.Reset(dynamic_cast<Component*>(static_cast<IView*>(_view)));
        _hideToken = static_cast<IView*>(_view)->OnHide().Subscribe([this](IView&) { Forget(); });
        return _view;
    }
    // Asks the views system to hide the held view; it is let go when it reports hidden.
    void Close(ViewsSystem& views) {
        if (_view) views.Hide(_view);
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
