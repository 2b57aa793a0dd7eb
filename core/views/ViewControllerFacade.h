#pragma once
// One shown view owned on behalf of another controller (the item-operation messages keep
// one facade per message):
//     ViewControllerFacade<IconMessageView> facade(viewsSystem, ViewConfigID::IconMessageConfig, data, container);
//     facade.Show();  ...  facade.Hide();
// View() clears itself however the view was hidden. ViewControllerFacade<> is the untyped
// base (data and whether a view is loaded).
#include <memory>

#include "core/views/HeldView.h"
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
    ~ViewControllerFacade() override = default;

    bool ViewLoaded() const override { return _held.Get() != nullptr; }
    virtual Transform* Container() const { return _container.Get(); }
    void SetContainer(Transform* container) { _container.Reset(container); }

    virtual void Show() { ShowView(); }
    virtual void Hide() { HideView(); }

    V* View() const { return _held.Get(); }
    ViewConfigID GetViewConfigID() const { return _viewConfigID; }

protected:
    virtual void ShowView() {
        if (!_held && _viewsSystem) _held.Open(*_viewsSystem, _viewConfigID, Data(), Container());
    }
    virtual void HideView() {
        if (_viewsSystem) _held.Close(*_viewsSystem);
    }

private:
    Handle<ViewsSystem> _viewsSystem;
    ViewConfigID _viewConfigID;
    Handle<Transform> _container;
    HeldView<V> _held;
};

}  // namespace game
