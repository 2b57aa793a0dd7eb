#pragma once
// One row of the views table: what to build for a ViewConfigID, what drives it and where.
// The view and controller types are named by their registered component names, so a row
// binds its classes as soon as they exist and are registered.
#include <string_view>

#include "core/views/LayerID.h"
#include "core/views/ViewConfigID.h"
#include "core/views/ViewID.h"

namespace game {

class ViewConfigData {
public:
    constexpr ViewConfigData() = default;
    constexpr ViewConfigData(ViewConfigID viewConfigID, ViewID viewID, std::string_view view,
                             std::string_view controller, LayerID layerID)
        : _viewConfigID(viewConfigID), _viewID(viewID), _view(view), _controller(controller), _layerID(layerID) {}

    constexpr ViewConfigID GetViewConfigID() const { return _viewConfigID; }
    constexpr ViewID GetViewID() const { return _viewID; }
    // The view's component type name.
    constexpr std::string_view View() const { return _view; }
    // The controller's component type name; empty for a view without a controller.
    constexpr std::string_view Controller() const { return _controller; }
    constexpr bool HasController() const { return !_controller.empty(); }
    constexpr LayerID GetLayerID() const { return _layerID; }

private:
    ViewConfigID _viewConfigID = ViewConfigID::None;
    ViewID _viewID = ViewID::None;
    std::string_view _view;
    std::string_view _controller;
    LayerID _layerID = LayerID::None;
};

}  // namespace game
