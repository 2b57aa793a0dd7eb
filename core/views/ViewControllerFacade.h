#pragma once
// One shown view owned on behalf of another controller (the item-operation messages keep
// one facade per message):
//     ViewControllerFacade<IconMessageView> facade(viewsSystem, ViewConfigID::IconMessageConfig, data, container);
//     facade.Show();  ...  facade.Hide();
// View() clears itself however the view was hidden. ViewControllerFacade<> is the untyped
// base (data and whether a view is loaded).
#include <memory>

#include "core/views/ViewsSystem.h"

namespace game {

template <class... V>
class ViewControllerFacade;

template <>
class ViewControllerFacade<> {
public:
    virtual ~ViewControllerFacade() = default;
    virtual std::shared_ptr<IDataViewController> Data() const { return _data; }
    virtual void SetData(std::shared_ptr<IDataViewController> data) { _data = std::move(data); }
    virtual bool ViewLoaded() const = 0;

protected:
    std::shared_ptr<IDataViewController> _data;
};

template <class V>
class ViewControllerFacade<V> : public ViewControllerFacade<> {
public:
    ViewControllerFacade(ViewsSystem* viewsSystem, ViewConfigID viewConfigID,
                         std::shared_ptr<IDataViewController> data = nullptr, Transform* container = nullptr)
        : _viewsSystem(viewsSystem), _viewConfigID(viewConfigID), _container(container) {
        _data = std::move(data);
    }
    ViewControllerFacade(const ViewControllerFacade&) = delete;
    ViewControllerFacade& operator=(const ViewControllerFacade&) = delete;
    ~ViewControllerFacade() override { Forget(); }

    bool ViewLoaded() const override { return _view != nullptr; }
    virtual Transform* Container() const { return _container.Get(); }
    void SetContainer(Transform* container) { _container.Reset(container); }

    virtual void Show() { ShowView(); }
    virtual void Hide() { HideView(); }

    V* View() const { return _view; }
    ViewConfigID GetViewConfigID() const { return _viewConfigID; }

protected:
    virtual void ShowView() {
        if (_view || !_viewsSystem) return;
        _view = _viewsSystem->template Show<V>(_viewConfigID, Data(), Container());
        if (!_view) return;
        _viewComponent.Reset(dynamic_cast<Component*>(static_cast<IView*>(_view)));
        _hideToken = static_cast<IView*>(_view)->OnHide().Subscribe([this](IView&) { Forget(); });
    }
    virtual void HideView() {
        if (_view && _viewsSystem) _viewsSystem->Hide(_view);
    }

private:
    void Forget() {
        if (_view && _viewComponent) static_cast<IView*>(_view)->OnHide().Unsubscribe(_hideToken);
        _hideToken = {};
        _view = nullptr;
        _viewComponent.Reset();
    }

    Handle<ViewsSystem> _viewsSystem;
    ViewConfigID _viewConfigID;
    Handle<Transform> _container;
    V* _view = nullptr;
    Handle<Component> _viewComponent;
    EventToken _hideToken;
};

}  // namespace game
