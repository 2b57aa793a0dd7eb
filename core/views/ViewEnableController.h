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
#include "core/views/HeldView.h"
#include "core/views/ViewsSystem.h"

namespace game {

template <class V>
class ViewEnableController : public IController {
public:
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
        if (_held) OnShowView();
    }
    void Hide() {
        if (_held) OnHideView();
        HideView();
        OnHide();
    }

    V* View() const { return _held.Get(); }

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
        if (!_held && viewsSystem) _held.Open(*viewsSystem, GetViewConfigID(), Data(), Container());
    }
    virtual void HideView() {
        if (viewsSystem) _held.Close(*viewsSystem);
    }

private:
    HeldView<V> _held;
};

}  // namespace game
