#pragma once
// Keeps the quests button on the HUD while switched on.
#include "core/views/ViewEnableController.h"
#include "quests/window/QuestsButtonView.h"

namespace game {

class QuestsButtonController : public ViewEnableController<QuestsButtonView> {
public:
    void Enable() override { UpdateViewVisible(); }
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::QuestsButtonConfig; }
    bool IsCanShow() const override { return true; }
};

}  // namespace game
