/*
 * Shows the journal button's view on Enable and hides it on Disable through the base class.
 */
#pragma once
// Keeps the journal button on the HUD while switched on.
#include "core/views/ViewEnableController.h"
#include "fishing/journal/FishJournalButtonView.h"

namespace game {

// Declares no operations; the virtual destructor allows deletion through this type.
class IFishJournalButtonController {
public:
    virtual ~IFishJournalButtonController() = default;
};

class FishJournalButtonController : public ViewEnableController<FishJournalButtonView>, public IFishJournalButtonController {
public:
    void Enable() override { UpdateViewVisible(); }
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::FishJournalButtonConfig; }
    // Adds no condition of its own to showing the button.
    bool IsCanShow() const override { return true; }
};

}  // namespace game
