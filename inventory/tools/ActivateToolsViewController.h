#pragma once
// Keeps the tools panel on the HUD while switched on.
#include "core/views/ViewEnableController.h"
#include "inventory/tools/ToolsView.h"

namespace game {

class ActivateToolsViewController : public ViewEnableController<ToolsView> {
public:
    void Enable() override { Show(); }
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::ToolsConfig; }
    bool IsCanShow() const override { return true; }
};

}  // namespace game
