#pragma once
// Keeps the settings button on the HUD while switched on.
#include "core/views/ViewEnableController.h"
#include "services/settings/SettingsButtonView.h"

namespace game {

class SettingsButtonController : public ViewEnableController<SettingsButtonView> {
public:
    void Enable() override { UpdateViewVisible(); }
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::SettingsButtonConfig; }
    bool IsCanShow() const override { return true; }
};

}  // namespace game
