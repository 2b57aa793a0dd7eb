#pragma once
// Counts the open views of the Window and Popup layers from the views system's begin-show
// and begin-hide events: a view counts from the start of its show to the start of its hide.
// Counts never go below zero.
#include <vector>

#include "core/controllers/IController.h"
#include "core/views/ViewsStateModel.h"
#include "core/views/ViewsSystem.h"

namespace game {

class IViewsStateController {
public:
    virtual ~IViewsStateController() = default;
};

class ViewsStateController : public IController, public IViewsStateController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    // The configurations that count, in ascending order.
    std::vector<ViewConfigID> GetWindowsConfigs() const { return GetConfigsByLayerExeptIgnoredViews(LayerID::Window); }
    std::vector<ViewConfigID> GetPopupsConfigs() const { return GetConfigsByLayerExeptIgnoredViews(LayerID::Popup); }
    const std::vector<ViewConfigID>& WindowViewsIds() const { return _windowViewsIds; }
    const std::vector<ViewConfigID>& PopupViewsIds() const { return _popupViewsIds; }

    Inject<ViewsStateModel> viewsStateModel{this};
    Inject<ViewsSystem> viewsSystem{this};
    Inject<ViewsMapper> viewsMapper{this};

private:
    std::vector<ViewConfigID> GetConfigsByLayerExeptIgnoredViews(LayerID layer) const;
    void OnWindowShow();
    void OnWindowHide();
    void OnPopupShow();
    void OnPopupHide();

    std::vector<ViewConfigID> _windowViewsIds;
    std::vector<ViewConfigID> _popupViewsIds;
    Handle<ViewsSystem> _subscribed;  // the views system the listeners were added to
};

}  // namespace game
