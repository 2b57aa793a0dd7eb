#pragma once
// A feature controller that shows one view, of a fixed ViewConfigID, while a condition holds:
//     class WarningController : public ViewEnableController<WarningView> {
//         void Enable() override { UpdateViewVisible(); }
//         void Disable() override { Hide(); }
//         ViewConfigID GetViewConfigID() const override { return ViewConfigID::WarningConfig; }
//         bool IsCanShow() const override { return warningModel->HasWarning(); }
//     };
// It shows at most one view at a time; View() clears itself however the view was hidden.
#include <memory>

#include "core/controllers/IController.h"
#include "core/views/ViewsSystem.h"

namespace game {

template <class V>
class ViewEnableController : public IController {
public:
    ~ViewEnableController() override { Forget(); }

    void Start() override {}

    // Show when IsCanShow, else Hide.
    void UpdateViewVisible() {
        if (IsCanShow())
            Show();
        else
            Hide();
    }
    void Show() {
        ShowView();
        OnShow();
        if (_view) OnShowView();
    }
    void Hide() {
        if (_view) OnHideView();
        HideView();
        OnHide();
    }

    V* View() const { return _view; }

    Inject<ViewsSystem> viewsSystem{this};

protected:
    virtual ViewConfigID GetViewConfigID() const = 0;
    virtual bool IsCanShow() const = 0;
    virtual std::shared_ptr<IDataViewController> Data() const { return nullptr; }
    virtual Transform* Container() const { return nullptr; }
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnShowView() {}
    virtual void OnHideView() {}

    virtual void ShowView() {
        if (_view || !viewsSystem) return;
        _view = viewsSystem->template Show<V>(GetViewConfigID(), Data(), Container());
        if (!_view) return;
        _viewComponent.Reset(dynamic_cast<Component*>(static_cast<IView*>(_view)));
        _hideToken = static_cast<IView*>(_view)->OnHide().Subscribe([this](IView&) { Forget(); });
    }
    virtual void HideView() {
        if (_view && viewsSystem) viewsSystem->Hide(_view);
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
